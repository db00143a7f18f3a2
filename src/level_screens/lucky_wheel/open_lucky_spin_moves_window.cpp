/*
 * Runs the wheel offered when a level has run out of moves, as a chain of states: offer, spinning,
 * prize, leaving. The prize is settled when the offer is shown, and the wheel only plays it out
 * before the claim credits it. If the claim brings moves, the level resumes. Otherwise a video
 * offer can turn into a coin offer in the same window, and after that the window for being out of
 * moves takes over.
 */
#include "level_screens/lucky_wheel/open_lucky_spin_moves_window.h"

#include "ads/analytics/bi_client_log.h"
#include "ads/rewarded_ad.h"
#include "engine/render/screen.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "level_screens/extra_moves/continues.h"
#include "level_screens/extra_moves/game_add_moves_ani_window.h"
#include "level_screens/facade/game_facade.h"
#include "level_screens/level_scene/game_level_scene.h"
#include "level_screens/lucky_wheel/prize_wheel.h"
#include "level_screens/lucky_wheel/spin_bonus_strip.h"
#include "player/lucky_spin/lucky_spin_moves_model.h"
#include "player/props/coin_payment.h"
#include "player/props/prop_helper.h"
#include "player/words/word.h"

namespace tovik {
namespace {

using namespace KvConst::PROP_ID;
using KvConst::LuckySpinType;

constexpr char WINDOWNAME[] = "luckyspinMovesWindow";
constexpr float kSlideTime = 1, kPrizePopTime = 0.5f;

// The codes count up from the first, so `kCoinShown` is 202492038 and `kClosed` 202492042. An
// entry put in between would shift the codes of all that follow.
enum WheelEvent { kPrizeClaimed = 202492037, kCoinShown, kCoinPressed, kCoinPrizeShown, kCoinClaimed, kClosed };

LuckySpinMovesModel& Model() { return LuckySpinMovesModel::Instance(); }
int ContinuesTaken() { return GameFacade::InstanceScene->resurgentCount; }
void Report(WheelEvent event) { BIClientLog::BI_COMMON(event, {Model().BIRewardLog()}); }

}  // namespace

TOVIK_WINDOW(OpenLuckySpinMovesWindow);

void OpenLuckySpinMovesWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("wheel", wheel);
  bind("bonus", bonus);
  bind("contentTrans", contentTrans);
  bind("rewardNode", rewardNode);
  bind("rewardProp", rewardProp);
  bind("ad_btn", adBtn);
  bind("coin_btn", coinBtn);
  bind("coin_btn/price", coinBtnText);
  bind("close_btn", closeBtn);
  bind("claim_btn", claimBtn);
  bind("open_btn", openBtn);
  bind("OnClickAdBtn", &OpenLuckySpinMovesWindow::OnClickAdBtn);
  bind("OnClickCoinBtn", &OpenLuckySpinMovesWindow::OnClickCoinBtn);
  bind("OnCLickClaimBtn", &OpenLuckySpinMovesWindow::OnCLickClaimBtn);
  bind("OnClickOpenBtn", &OpenLuckySpinMovesWindow::OnClickOpenBtn);
  bind("OnClickCloseBtn", &OpenLuckySpinMovesWindow::OnClickCloseBtn);
}

void OpenLuckySpinMovesWindow::OnShow(const Args& args) {
  // Without an argument the type already held is kept.
  type = args.GetOr(0, type);
  SetShowData();
}

void OpenLuckySpinMovesWindow::SetShowData() {
  state = State::Offer;
  bonus->Show(type);
  // Has to run before the check for an empty list below, because it switches the buttons on. With
  // no prizes only the close button remains.
  SetBtn();
  const std::vector<PropInfo> prizes = Model().GetRewardList(type, ContinuesTaken());
  wheel->Fill(prizes);
  if (prizes.empty()) {
    adBtn->SetActive(false);
    coinBtn->SetActive(false);
  } else {
    // The first prize on the list is the one that will be won; the spin does not choose.
    // `ShowReward` and the claim both use this copy, so the wheel must be filled from the same
    // list.
    targetProp = prizes.front();
  }
  // Content enters from the left and `SlideOut` leaves to the right, so a second offer in this
  // window has to be put back on the left first.
  contentTrans->SetLocalX(-Screen::Width());
  tween::LocalMoveX(contentTrans, 0, kSlideTime).SetEase(Ease::OutBack);
}

void OpenLuckySpinMovesWindow::SetBtn() {
  closeBtn->SetActive(true);
  adBtn->SetActive(type == LuckySpinType::ad);
  coinBtn->SetActive(type == LuckySpinType::coin);
  coinBtnText->SetText(Word::Format("coin_win_btn", Model().CoinCost()));
  if (type == LuckySpinType::ad) BIClientLog::REWARD_AD_BUTTON_SHOW(WINDOWNAME, Model().BIRewardLog());
  if (type == LuckySpinType::coin) Report(kCoinShown);
}

void OpenLuckySpinMovesWindow::OnClickAdBtn() {
  if (state != State::Offer) return;
  const auto onReward = [this] {
    // The reward arrives long after the press. By then the window may have spun, closed its offer
    // or moved on to coins, so state and type are checked again and a late or second reward starts
    // no spin.
    if (state == State::Offer && type == LuckySpinType::ad) PlaySpinRotateAni();
  };
  RewardedAd{.window = WINDOWNAME, .onReward = onReward, .log = AdRewardLog::Success}.Play(this);
  BIClientLog::REWARD_AD_BUTTON_CLICK(WINDOWNAME, openTime, Model().BIRewardLog());
}

void OpenLuckySpinMovesWindow::OnClickCoinBtn() {
  if (state != State::Offer) return;
  Report(kCoinPressed);
  // Captured once, so that the report after payment names the sum that was charged.
  const int price = Model().CoinCost();
  const auto onPaid = [this, price](bool) {
    PlaySpinRotateAni();
    BIClientLog::LIVE_COIN_DETAIL("cons_coins", "buy_luck_spin", price);
  };
  CoinPayment{.window = "luckySpin", .price = price, .shopReason = KvConst::TO_SHOP::OUTOFMOVE, .onPaid = onPaid}.Pay(
      this);
}

void OpenLuckySpinMovesWindow::PlaySpinRotateAni() {
  // Hiding the buttons is not enough, since the back key also calls `OnClickCloseBtn`; the state
  // is what holds the window open during the spin.
  state = State::Spinning;
  for (const Ref<Node> button : {adBtn, coinBtn, closeBtn}) button->SetActive(false);
  wheel->Spin([this] { ShowReward(); });
}

void OpenLuckySpinMovesWindow::ShowReward() {
  state = State::Prize;
  rewardNode->SetActive(true);
  PropHelper::AddPropToBlockNode(rewardProp, targetProp);
  rewardProp->SetScale(0);
  tween::Scale(rewardProp, 1, kPrizePopTime).SetEase(Ease::OutBack);
  claimBtn->SetActive(true);
  openBtn->SetActive(false);
  if (type != LuckySpinType::ad) return Report(kCoinPrizeShown);
  BIClientLog::REWARD_WINDOW_SHOW("luckyspin_reward");
  BIClientLog::PLAY_REWARD_RECEIVED(WINDOWNAME);
}

void OpenLuckySpinMovesWindow::OnClickOpenBtn() {
  openBtn->SetActive(false);
  claimBtn->SetActive(true);
}

void OpenLuckySpinMovesWindow::OnCLickClaimBtn() {
  // `SlideOut` leaves the prize state at once, so a second press during the slide cannot credit
  // the prize again.
  if (state != State::Prize) return;
  rewardNode->SetActive(false);
  targetProp.from = KvConst::PROP_FROM::LUCKYSPIN;
  // Credited before the slide, so the player has the prize even if the animation never finishes.
  PropHelper::ChangePropCount(targetProp);
  BILogForReward();
  SlideOut([this] { ClaimCallBack(); });
}

void OpenLuckySpinMovesWindow::BILogForReward() const {
  const int id = targetProp.propId, count = targetProp.count;
  BIClientLog::BI_COMMON(kPrizeClaimed,
                         {id, count, targetProp.seconds, LuckySpinMovesModel::NameOf(type), Model().BIRewardLog()});
  // Moves are counted as a continue, paid by video or coins, while hearts, coins and other props
  // are logged as income.
  if (id == MOVES) {
    Continues::Count(type == LuckySpinType::ad ? Continues::PaidWith::Ad : Continues::PaidWith::Coins);
  } else if (id == HEART || id == COIN) {
    BIClientLog::LIVE_COIN_DETAIL(id == HEART ? "pro_hearts" : "pro_coins", "luck_spin", count);
  } else {
    BIClientLog::LIVE_COIN_DETAIL("pro_prop", fmt::format("luck_spin_{}", id), count);
  }
}

// Runs once the content has slid out, and decides whether the level goes on. The default reward is
// added first because its moves count too: 2 default moves and a prize of 3 resume with 5, while a
// coin prize and no default moves give 0 and lead to `CloseCallBack`.
void OpenLuckySpinMovesWindow::ClaimCallBack() {
  LuckySpinMovesModel& model = Model();
  if (type == LuckySpinType::ad) {
    model.hasShowAd = true;
    BIClientLog::REWARD_NOAD_BUTTON_CLICK(WINDOWNAME, "claim_btn", model.BIRewardLog());
  } else {
    model.hasShowCoin = true;
    Report(kCoinClaimed);
  }
  model.AddUseTimes(type);
  model.AddDefaultReward(type, ContinuesTaken());

  const int moves = model.defaultRewardDic[MOVES] + (targetProp.propId == MOVES ? targetProp.count : 0);
  if (moves <= 0) return CloseCallBack();
  // The marks for offers already shown are dropped only when play resumes; on the other path they
  // stay set.
  model.hasShowAd = model.hasShowCoin = false;
  Continues::Resume({moves, false})->SetAddBoosterState(true, true);
  Close();
}

void OpenLuckySpinMovesWindow::OnClickCloseBtn() {
  if (state != State::Offer) return;
  Report(kClosed);
  SlideOut([this] { CloseCallBack(); });
}

// Reached by closing an offer and by claiming a prize without moves. Only a video offer can be
// followed by another, and `type` changes to coins here, so the window cannot go round more than
// once.
void OpenLuckySpinMovesWindow::CloseCallBack() {
  if (type == LuckySpinType::ad && Model().CheckCanShowBtnByTimes(LuckySpinType::coin)) {
    type = LuckySpinType::coin;
    return SetShowData();
  }
  PopupWindow("GameNoMovesWindow", ContinuesTaken());
  Close();
}

void OpenLuckySpinMovesWindow::SlideOut(Action then) {
  state = State::Leaving;
  // The entry slide may still be running if the player closes within its first second; left alive,
  // it would pull the same position the other way.
  tween::Kill(contentTrans);
  tween::LocalMoveX(contentTrans, Screen::Width(), kSlideTime).SetEase(Ease::InBack).OnComplete(this, std::move(then));
}

}  // namespace tovik
