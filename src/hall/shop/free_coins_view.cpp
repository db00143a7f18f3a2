/*
 * Offers coins for watching an advertisement, with a wait after each reward. The end of the wait
 * is stored in the player's document, and the buttons are chosen from it and from whether
 * advertisements are allowed. `InitNoShop` draws the view; a click plays the advertisement, and
 * its success pays the coins and starts the next wait. `_canClick` carries the readiness from the
 * drawing to the click.
 */
#include "hall/shop/free_coins_view.h"

#include <charconv>

#include "ads/analytics/bi_client_log.h"
#include "ads/daily/daily_coins.h"
#include "ads/rewarded_ad.h"
#include "ads/vexra_controller.h"
#include "engine/ui/text.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/notices/login.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/layers/layer_config_model.h"
#include "player/widgets/count_down_timer.h"
#include "player/words/word.h"

namespace tovik {
namespace {

constexpr char kBIName[] = "dailycoinpage";
constexpr char kEndTime[] = "dailyCoinAdEndTime";
// In milliseconds, the unit of `CurrentTimeMillis` and of the stored end time.
constexpr int64_t kMinute = 60'000;

int64_t EndTime() { return UserInfoModel::Instance().GetLong("game", kEndTime); }
bool IsReady() { return GlobalFunc::CurrentTimeMillis() >= EndTime(); }
/// The second piece of a time shown as hours, minutes and seconds; 0 without one.
int MinutesOf(std::string_view shown) {
  const size_t start = shown.find(':');
  if (start == std::string_view::npos) return 0;
  const std::string_view rest = shown.substr(start + 1);
  int minutes = 0;
  // Parsing stops at the first character that is no digit: "00:07:30" leaves "07:30" and gives 7.
  // If no number is found, `minutes` stays 0.
  std::from_chars(rest.data(), rest.data() + rest.size(), minutes);
  return minutes;
}

bool IsAllowed() { return VexraController::Instance().CheckCanShowAD(KvConst::ADBtnPos::MainDailyGift); }

}  // namespace

TOVIK_COMPONENT(FreeCoinsView);

void FreeCoinsView::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("CoinAdBtn_free", CoinAdBtn_free);
  bind("CoinAdBtn_time", CoinAdBtn_time);
  bind("noAdBtn", noAdBtn);
  bind("CoinAdBtnTimer", CoinAdBtnTimer);
  bind("coinText", coinText);
  bind("ChangeState", &FreeCoinsView::ChangeState);
  bind("OnClickCoinAdBtn", &FreeCoinsView::OnClickCoinAdBtn);
  bind("OnClickNoadBtn", &FreeCoinsView::OnClickNoadBtn);
}

void FreeCoinsView::InitNoShop() {
  BIClientLog::REWARD_AD_BUTTON_SHOW("noshop");
  coinCount = DailyCoins::Amount();
  coinText->SetText(DailyCoins::Label());
  // Each time the page turns into this one.
  RemoveListener(NOTICE_CHANGE_USER, this);
  Listen(NOTICE_CHANGE_USER, &FreeCoinsView::InitCoinAdBtn);
  InitCoinAdBtn();
}

// Shows exactly one of the three buttons: no advertisement when they aren't allowed, else the
// countdown while the wait runs, else the free one. It runs again on a change of user, whose end
// time may differ.
void FreeCoinsView::InitCoinAdBtn() {
  const bool allowed = IsAllowed();
  _canClick = IsReady();
  const bool waiting = allowed && !_canClick;
  noAdBtn->SetActive(!allowed);
  CoinAdBtn_free->SetActive(allowed && !waiting);
  CoinAdBtn_time->SetActive(waiting);
  if (waiting) CoinAdBtnTimer->SetEndTime(EndTime());
}

void FreeCoinsView::ChangeCoinAdBtnState(bool ready) {
  _canClick = ready;
  if (ready) {
    // This branch doesn't ask `IsAllowed` again and leaves `noAdBtn` as it is.
    CoinAdBtn_free->SetActive(true);
    CoinAdBtn_time->SetActive(false);
  } else if (IsAllowed()) {
    CoinAdBtn_time->SetActive(true);
    CoinAdBtn_free->SetActive(false);
    // The wait is configured in minutes: 30 gives 30 * 60,000 = 1,800,000 milliseconds.
    const int64_t wait = LayerConfigModel::Instance().GetInt("Shop_Retime") * kMinute;
    // Has to be stored before the timer is set, because `EndTime` reads it back from the document.
    UserInfoModel::Instance().Game().Set(kEndTime, GlobalFunc::CurrentTimeMillis() + wait);
    CoinAdBtnTimer->SetEndTime(EndTime());
    UserInfoModel::Instance().Save();
  } else {
    CoinAdBtn_free->SetActive(false);
    CoinAdBtn_time->SetActive(false);
    noAdBtn->SetActive(true);
  }
}

void FreeCoinsView::OnClickCoinAdBtn() {
  // A started minute counts as a whole one, so the player is never told 0: a label of "00:07:30"
  // gives 7 + 1 = 8, and "00:00:20" gives 1.
  if (!_canClick) {
    BIClientLog::REWARD_NOAD_BUTTON_CLICK(kBIName, "countdown");
    // The label reads hours, minutes and seconds.
    return ShowToast(Word::Format("Store_tips", MinutesOf(CoinAdBtnTimer->node->Get<Text>()->GetText()) + 1));
  }
  // The view has to stand inside a `BaseWindow`, whose opening time goes into the log.
  BIClientLog::REWARD_AD_BUTTON_CLICK(kBIName, node->GetInParents<BaseWindow>()->openTime);
  // The advertisement's failure is recorded with the others; the page only tells the player.
  RewardedAd{.window = kBIName,
             .placement = KvConst::ADBtnPos::MainDailyGift,
             .onReward = [this] { OnPlayAdSuccess(); },
             .onFail = [this] { OnPlayAdFail(); },
             .toastsOnFail = false}
      .Play(this);
}

void FreeCoinsView::OnPlayAdSuccess() {
  // The wait begins only here, after a reward. A failed advertisement changes no state, so the
  // player can try again at once.
  DailyCoins::Pay();
  ChangeCoinAdBtnState(false);
}

void FreeCoinsView::OnPlayAdFail() { ShowToast(Word::GetWord("Tips_ads_failed")); }

void FreeCoinsView::OnClickNoadBtn() {
  ShowToast(Word::GetWord("nochance"));
  BIClientLog::REWARD_NOAD_BUTTON_CLICK(kBIName, "NoChance");
}

}  // namespace tovik
