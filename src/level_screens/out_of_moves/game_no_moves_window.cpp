/*
 * Runs the offer to play on after the moves have run out. Opening it fixes the step of the offer
 * in Num, from which the price, the picture, the countdown and the side video or wheel are then
 * chosen. Coins and a video end in Continue, while the wheel's button hands over to another
 * window. Exit and a lapsed countdown end in Leave. Handlers first test IsLeaving, so a second
 * press or a late callback does nothing once the window is on its way out.
 */
#include "level_screens/out_of_moves/game_no_moves_window.h"

#include "ads/analytics/bi_client_log.h"
#include "ads/rewarded_ad.h"
#include "ads/vexra_controller.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/level_state.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/facade/unity_facade.h"
#include "level_screens/extra_moves/continues.h"
#include "level_screens/facade/game_facade.h"
#include "level_screens/level_scene/game_level_scene.h"
#include "level_screens/lucky_wheel/open_lucky_spin_moves_window.h"
#include "level_screens/lucky_wheel/spin_bonus_strip.h"
#include "level_screens/out_of_moves/offer_countdown.h"
#include "level_screens/out_of_moves/stake_tips.h"
#include "player/layers/layer_config_model.h"
#include "player/lucky_spin/lucky_spin_moves_model.h"
#include "player/props/coin_payment.h"
#include "player/red_paper/red_paper_tip.h"
#include "player/words/word.h"

namespace tovik {
namespace {

using namespace KvConst::ADBtnPos;
using KvConst::LuckySpinType;

constexpr char kName[] = "pupop_outofmove";
constexpr float kSlideInTime = 1.6f;
constexpr int kWheelOfferedEvent = 202492035, kWheelPressedEvent = 202492036;

LuckySpinMovesModel& Wheel() { return LuckySpinMovesModel::Instance(); }

// These flags live in the shared model and outlast the window, so both playing on and leaving the
// level have to clear them.
void AllowWheelAgain() { Wheel().hasShowAd = Wheel().hasShowCoin = false; }

}  // namespace

TOVIK_WINDOW(GameNoMovesWindow);

void GameNoMovesWindow::Bind(Binder& bind) {
  OutOfMovesWindow::Bind(bind);
  bind("PlayOnBtn/price", cost);
  bind.Children("MovesNode", movesNodes);
  bind("PlayOnBtn", playOnBtn);
  bind("adsBtn", adBtn);
  bind("luckySpinBtn", luckySpinBtn);
  bind("spinRewardNode", spinBonus);
  bind("countDown", countDown);
  bind("redpaperTip", redpaperTip);
  bind("OnClickPlayOnBtn", &GameNoMovesWindow::OnClickPlayOnBtn);
  bind("OnClickAdsBtn", &GameNoMovesWindow::OnClickAdsBtn);
  bind("OnClickMainAdBtn", &GameNoMovesWindow::OnClickMainAdBtn);
  bind("OnClickExitBtn", &GameNoMovesWindow::OnClickExitBtn);
}

void GameNoMovesWindow::OnShow(const Args& args) {
  // Comes first, so that nothing is set up, played or counted for a level that is no longer there.
  if (CloseIfLevelIsLeft()) return;
  OutOfMovesWindow::OnShow(args);
  SetButtonsEnabled(true);
  if (GameSetting::isEffect) GameSetting::fadeOutClip();
  const int continues = args.GetOr(0, 0);
  // Counts the offers past the last step, where Num no longer grows. Reopening passes the clamped
  // Num, so the same offer is not counted twice.
  if (continues > Continues::kLastStep) ++KvConst::OutOfMovesWindowNum;
  // The clamp keeps movesNodes.at(Num) and the price within the known steps. It must come before
  // the calls below, which read Num.
  Num = std::clamp(continues, 0, Continues::kLastStep);
  if (args.GetOr(1, true)) GameSetting::PlayEffect("stg_kel_vorin_end_game_offer_intro");

  ShowOffer();
  ShowCountDown();
  OfferSideAd();
  OfferWheel();
  redpaperTip->ShowBeforeWin();
  VexraController::Instance().CheckAndShowBannerAd("bottom",
                                                   KvConst::isInSideLevel ? SideBannerMoves : MainBannerMoves);
}

void GameNoMovesWindow::MoveFromLeft() { SlideIn(kSlideInTime, Ease::OutBack); }

void GameNoMovesWindow::OnClose() {
  OutOfMovesWindow::OnClose();
  if (VexraController::Instance().BannerIsShow()) VexraController::Instance().hideBannerAd();
}

void GameNoMovesWindow::ShowOffer() {
  cost->SetText(Continues::Price(Num));
  // An earlier step's picture may still be active, so they are hidden before the current one is
  // shown.
  for (const Ref<Node> offer : movesNodes) offer->SetActive(false);
  movesNodes.at(Num)->SetActive(true);
  movesNodes.at(Num)->SetLocalX(0);
}

void GameNoMovesWindow::ShowCountDown() {
  // Gives the number of this failure: the first offer passes 0 + 0 + 1 = 1, and the first one past
  // the last step passes kLastStep + 1 + 1.
  countDown->Start(Num + KvConst::OutOfMovesWindowNum + 1, [this] { Leave(); });
}

void GameNoMovesWindow::OfferSideAd() {
  // The video belongs to the first step of a side level, and the wheel below to main levels, so
  // the two are not offered together.
  const bool isOffered = Num == 0 && KvConst::isInSideLevel && RewardedAd::IsOffered(SideAddMovesWindow);
  adBtn->SetActive(isOffered);
  if (isOffered) BIClientLog::REWARD_AD_BUTTON_SHOW("pupop_outofmove_30D");
}

void GameNoMovesWindow::OfferWheel() {
  // Both flags must be set before SpinKind is asked, since it reads nothing else.
  canShowAD = Wheel().CheckCanShowBtnByTimes(LuckySpinType::ad);
  canShowCoin = Wheel().CheckCanShowBtnByTimes(LuckySpinType::coin);
  const bool isOffered = !KvConst::isInSideLevel && Num < Wheel().SpinCount() && (canShowAD || canShowCoin);
  luckySpinBtn->SetActive(isOffered);
  if (!isOffered) return spinBonus->SetActive(false);
  SetDefaultReward(SpinKind());
  BIClientLog::BI_COMMON(kWheelOfferedEvent, {LuckySpinMovesModel::NameOf(SpinKind()), Wheel().BIRewardLog()});
}

LuckySpinType GameNoMovesWindow::SpinKind() const {
  return canShowAD ? LuckySpinType::ad : canShowCoin ? LuckySpinType::coin : LuckySpinType::none;
}

void GameNoMovesWindow::SetDefaultReward(LuckySpinType kind) { spinBonus->Show(kind); }

void GameNoMovesWindow::Continue() {
  AllowWheelAgain();
  Continues::Resume();
}

// Guards the coin and video buttons while a video runs; OnAdClose turns them on again after a
// skipped one.
void GameNoMovesWindow::SetButtonsEnabled(bool enabled) {
  playOnBtn->SetInteractable(enabled);
  adBtn->SetInteractable(enabled);
}

void GameNoMovesWindow::OnClickPlayOnBtn() {
  if (IsLeaving()) return;
  countDown->Report("PlayOnBtn");
  // The step is copied because the callback opens a new window and may run after this one has
  // gone.
  const CoinPayment payment{.price = Continues::Price(Num),
                            .onReturn = [step = Num] { PopupWindow<GameNoMovesWindow>(step); }};
  // When the player's layer has no ShopType and the coins fall short, free coins are offered over
  // the open window. The countdown goes on unless that led to a video.
  if (!LayerConfigModel::Instance().ShopType() && !payment.CanAfford()) {
    if (payment.OfferFreeCoins(this) == CoinPayment::Outcome::CoinAd) countDown->Cancel();
    return;
  }
  countDown->Cancel();
  // The payment starts after the content has slid out; OnClickContinue slides it back in if
  // nothing was paid.
  CloseAni([this] { OnClickContinue(); });
}

void GameNoMovesWindow::OnClickContinue() {
  const CoinPayment payment{.window = kName,
                            .price = Continues::Price(Num),
                            .shopReason = KvConst::TO_SHOP::OUTOFMOVE,
                            .onPaid = [this](bool afterShop) { OnPaid(afterShop); },
                            .onReturn =
                                [step = Num] {
                                  // The false reopens the same step without the opening sound.
                                  PopupWindow<GameNoMovesWindow>({step, false});
                                }};
  const CoinPayment::Outcome outcome = payment.Pay(this);
  // In these two cases the window stays in use, so its content returns. The countdown was
  // cancelled by the press and does not start again.
  if (outcome == CoinPayment::Outcome::CoinAd || outcome == CoinPayment::Outcome::Refused) return MoveFromLeft();
  if (IsWarn) {
    BIClientLog::LEVEL_LOSE_CROWN_WINDOW_CONTINUE(RemainingGoals(), StakeTips::CrownLevel(), payment.price);
  } else {
    BIClientLog::LEVEL_OUT_OF_MOVES_WINDOW_CONTINUE(RemainingGoals(), payment.price);
  }
  Close();
}

void GameNoMovesWindow::OnPaid(bool afterShop) {
  const GameLevelScene& game = *GameFacade::InstanceScene;
  const int price = Continues::Price(Num);
  BIClientLog::LIVE_COIN_DETAIL("cons_coins", "buy_moves", price);
  // A payment that went through the shop skips this one record; the rest is the same either way.
  if (!afterShop) BIClientLog::LEVEL_BUY_STEPS_SUCCESS(RemainingGoals(), price, game.lvName, game.lvVersion);
  BIClientLog::LEVEL_OUTOFMOVES_RETRY_SUCCESS("coinBtn");
  Continue();
  Continues::Count(Continues::PaidWith::Coins);
}

void GameNoMovesWindow::OnClickAdsBtn() {
  if (IsLeaving()) return;
  // The records of a watched video follow the order of the continue; a failed one reopens the offer.
  const RewardedAd ad{.window = kName,
                      .placement = SideAddMovesWindow,
                      .onReward = [this] { OnPlayAdSuccess(); },
                      .onSkip = [this] { OnAdClose(); },
                      .onFail = [this] { OnPlayAdFail(); },
                      .log = AdRewardLog::None,
                      .reportsFail = false};
  // The countdown stops once a video has started, so that it cannot leave the level meanwhile. A
  // video that is skipped brings back the buttons but not the countdown.
  if (ad.Play(this)) {
    SetButtonsEnabled(false);
    countDown->Cancel();
  }
  BIClientLog::REWARD_AD_BUTTON_CLICK(kName, openTime);
}

void GameNoMovesWindow::OnPlayAdSuccess() {
  if (IsLeaving()) return;
  BIClientLog::PLAY_AD_SUCCESS(kName, BICounts{}, "");
  BIClientLog::LEVEL_OUTOFMOVES_RETRY_SUCCESS("adBtn");
  // Continue is static, so the callback needs nothing from the window, which is closed a few lines
  // below while the slide may still run.
  CloseAni([] { Continue(); });
  Continues::Count(Continues::PaidWith::Ad);
  BIClientLog::PLAY_REWARD_RECEIVED(kName, "");
  Close();
}

void GameNoMovesWindow::OnPlayAdFail() {
  if (IsLeaving()) return;
  ShowToast(Word::GetWord("Tips_ads_failed"));
  // Opens at the same step, with the sound and a fresh countdown.
  PopupWindow<GameNoMovesWindow>(Num);
  BIClientLog::PLAY_AD_FAIL(kName, "");
}

void GameNoMovesWindow::OnAdClose() { SetButtonsEnabled(true); }

void GameNoMovesWindow::CloseAni(Action then) { SlideOut(std::move(then)); }

void GameNoMovesWindow::OnClickMainAdBtn() {
  if (IsLeaving()) return;
  SetButtonsEnabled(false);
  PopupWindow<OpenLuckySpinMovesWindow>(SpinKind());
  BIClientLog::BI_COMMON(kWheelPressedEvent, {LuckySpinMovesModel::NameOf(SpinKind()), Wheel().BIRewardLog()});
  countDown->Report("LuckySpinBtn");
  // Otherwise the time could run out and call Leave while the wheel's window is open.
  countDown->Cancel();
  Close();
}

void GameNoMovesWindow::OnClickExitBtn() {
  if (IsLeaving()) return;
  // A warning is already on show, so this press is the second and leaves.
  if (IsWarn) {
    if (countDown->IsConfigured()) countDown->Report("CloseBtn");
    return Leave();
  }
  const int price = Continues::Price(Num);
  WarnOfLosses();
  if (const int crown = StakeTips::CrownLevel())
    BIClientLog::LEVEL_LOSE_CROWN_WINDOW_SHOW(RemainingGoals(), crown, price);
  // WarnOfLosses sets IsWarn when there is something to lose. With nothing to lose, the first
  // press leaves at once.
  if (!IsWarn) Leave();
  ReportFirstExitPress(price);
}

void GameNoMovesWindow::Leave() {
  countDown->Cancel();
  CloseAni([this] {
    AllowWheelAgain();
    // The count outlasts the window, so without this the next level's countdown would start from
    // this level's failures.
    KvConst::OutOfMovesWindowNum = 0;
    ExitGame();
  });
}

}  // namespace tovik
