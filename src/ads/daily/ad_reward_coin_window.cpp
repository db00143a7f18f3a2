/*
 * Pops in the paid amount, closes itself after a fixed time and only then announces the coins.
 * `DailyCoins::Pay` changes the balance without a notice, so `OnClose` has to send one on both of
 * its paths. Which path it takes rests on the callback that `OnShow` kept from the first argument.
 */
#include "ads/analytics/bi_client_log.h"
#include "ads/daily/daily_coins.h"
#include "engine/ui/text.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/props/prop_info.h"

namespace tovik {

/// Shows, for a moment, the coins that an advertisement has paid; see `DailyCoins::Pay`.
class ADRewardCoinWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/ad_dailycoin_reward";

  // The timer set in `OnShow` closes the window, so the back key is swallowed.
  void OnBackKey() override {}

 private:
  static constexpr float kShowSeconds = 1.5f, kGrowDelay = 0.1f, kGrowSeconds = 0.3f;

  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("con", con);
    bind("coin", coin);
    bind("coinText", coinText);
    bind.Children("titleObjs", titleObjs);
  }

  void OnShow(const Args& args) override {
    // The first title offers the coins; this window says they have come.
    for (size_t i = 0; i < titleObjs.size(); ++i) titleObjs[i]->SetActive(i == 1);
    _callback = args[0].TryGet<CallbackData>();
    coinCount = std::to_string(DailyCoins::Amount());
    coinText->SetText("+" + coinCount);
    BIClientLog::REWARD_WINDOW_SHOW("ad_dailycoin_reward");
    After(kShowSeconds, [this] { Close(); });
    // Both parts reach full size after 0.1 + 0.3 = 0.4 seconds, which leaves 1.1 of the 1.5
    // seconds to read the amount.
    for (const Ref<Node> part : {con, coin}) {
      part->SetScale(0);
      tween::Scale(part, 1, kGrowSeconds).SetEase(Ease::OutBack).SetDelay(kGrowDelay);
    }
  }

  void OnClose() override {
    using KvConst::PROP_ID::COIN;
    // A callback that gets this far must hold a `Fail`, which runs here untested;
    // `ADDailyCoinWindow` drops one without it before it pays.
    if (_callback) {
      _callback->Fail();
      SendNotification(NOTICE_CHANGE_COIN);
    } else {
      SendNotification(NOTICE_PROPS_CHANGE, PropChanges{{COIN, {{.propId = COIN, .count = DailyCoins::Amount()}}}});
    }
  }

  std::optional<CallbackData> _callback;
  std::string coinCount;
  Ref<Text> coinText;
  std::vector<Ref<Node>> titleObjs;
  Ref<Node> con, coin;
};

TOVIK_WINDOW(ADRewardCoinWindow);

}  // namespace tovik
