#include "ads/analytics/bi_client_log.h"
#include "ads/daily/daily_coins.h"
#include "ads/rewarded_ad.h"
#include "engine/ui/text.h"
#include "framework/constants/ad_codes.h"
#include "framework/framework.h"

namespace tovik {

/// Offers a few coins for an advertisement. Watched or not, the `Fail` of its optional `CallbackData` leads back to
/// the window with the price; `Success` never runs.
class ADDailyCoinWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/ad_daily_coin";

  void OnBackKey() override { OnClickCloseBtn(); }

 private:
  static constexpr char kBIName[] = "ad_daily_coin";

  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("coinText", coinText);
    bind("OnClickClaimBtn", &ADDailyCoinWindow::OnClickClaimBtn);
    bind("OnClickCloseBtn", &ADDailyCoinWindow::OnClickCloseBtn);
  }

  void OnShow(const Args& args) override {
    _callback = args[0].TryGet<CallbackData>();
    // The shop passes on its opener's, which may be none.
    if (_callback && !_callback->Fail) _callback.reset();
    coinCount = std::to_string(DailyCoins::Amount());
    coinText->SetText("+" + coinCount);
    BIClientLog::REWARD_AD_BUTTON_SHOW(kBIName);
  }

  void OnClickClaimBtn() {
    const auto pay = [this] {
      DailyCoins::Pay(_callback);
      Close();
    };
    RewardedAd{.window = kBIName,
               .placement = KvConst::ADBtnPos::MainDailyGift,
               .onReward = pay,
               .failLogName = "ad_reward_full"}
        .Play(this);
    BIClientLog::REWARD_AD_BUTTON_CLICK("ad_daily_coin_ClickAD", openTime);
  }

  void OnClickCloseBtn() {
    if (_callback) _callback->Fail();
    BIClientLog::REWARD_NOAD_BUTTON_CLICK(kBIName, "close");
    Close();
  }

  std::optional<CallbackData> _callback;
  std::string coinCount;
  Ref<Text> coinText;
};

TOVIK_WINDOW(ADDailyCoinWindow);

}  // namespace tovik
