/*
 * Shows the player's lives, coins and avatar above the hall's pages and refreshes them from
 * notices. Gained coins are in the balance at once, but `coinsInFlight` holds them back from the
 * label: GainCoin starts the flights, and each landing releases its share and calls SetCoin. Lives
 * work in a similar way through `shownLives`, which HeartContentAction raises by one for each
 * arrival. Tweens that outlast a call are kept in members so that OnDestroy can stop them.
 */
#include "hall/top_bar/hall_top_view.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/ui/canvas.h"
#include "framework/constants/codes.h"
#include "framework/constants/kv_const.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/notices/teams.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "framework/screen/camera_helper.h"
#include "hall/flights/counter_flight.h"
#include "hall/scene/hall_main_scene.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/layers/layer_config_model.h"
#include "player/lives/heart_helper.h"
#include "player/personal_info/personal_info_model.h"
#include "player/props/prop_helper.h"
#include "player/support_chat/gm_chat_model.h"
#include "player/widgets/count_down_timer.h"
#include "player/words/word.h"
#include "shell/network/tcp.h"

namespace tovik {
namespace {

using KvConst::PageType;
using KvConst::PROP_ID::COIN;

constexpr int kMaxFlyingCoins = 15;
constexpr int kFirstTeamCoins = 100;
constexpr float kSlideSeconds = 0.5f;

// Tells ChangeTabAni when to slide the bar away. The leaderboard and live pages always count; the
// team page does so only from the configured level on and while connected.
bool HasOwnHeader(PageType page) {
  if (page != PageType::team) return page == PageType::leaderboard || page == PageType::live;
  const UserInfoModel& user = UserInfoModel::Instance();
  return user.currentLevel() >= user.GetInt("server", "teamInviteGuide", "level") && TCP::IsConnected();
}

}  // namespace

TOVIK_COMPONENT(HallTopView);

void HallTopView::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("content", content);
  bind("avatar", collectTrans);
  bind("head", head);
  bind("frame", frame);
  bind("lives", _heartCanvas);
  bind("heartIcon", heartIcon);
  bind("nowLiveLabel", nowLiveLabel);
  bind("nowLiveInfitObj", nowLiveInfitObj);
  bind("nextLiveTime", nextLiveTime);
  bind("addLife", addlivetran);
  bind("coins", _contentActionTrans);
  bind("coinIcon", _coinParticleTrans);
  bind("gold", gold);
  bind("addCoin", addCoinObj);
  bind("settingRedNode", settingRedNode);
  bind("GainAHeart", &HallTopView::GainAHeart);
  bind("OnClickAddLifeBtn", &HallTopView::OnClickAddLifeBtn);
  bind("OnClickShopOnBtn", &HallTopView::OnClickShopOnBtn);
  bind("OnClickSettingBtn", &HallTopView::OnClickSettingBtn);
}

void HallTopView::Init(const Args& args) {
  ViewComponent::Init(args);
  scene = HallFacade::instanceScene;
  _defaultTrans = scene->DefaultFlyTrans;
  _heartContentActionTrans = _heartCanvas->node;
  // Set before the calls at the end of Init, since UpdateSettingRed reads it without a null check.
  gmChatModel = &GmChatModel::Instance();
  Listen(NOTICE_CHANGE_HEART, &HallTopView::SetShowData);
  // A start point has to be announced before the coin gain it belongs to, because GainCoin takes
  // whatever is waiting at that moment.
  Listen(NOTICE_GET_GOLD_POS_CALLBACK, &HallTopView::ChangeAniStartPos);
  Listen(NOTICE_PROPS_CHANGE, &HallTopView::GainCoin);
  Listen(NOTICE_GET_HEART_ANI, &HallTopView::HeartContentAction);
  Listen(NOTICE_CHANGE_USER, &HallTopView::InitView);
  Listen(NOTICE_CHANGE_COIN, &HallTopView::InitView);
  Listen(NOTICE_JOIN_TEAM_FIRST, &HallTopView::FirstJoinTeam);
  Listen(NOTICE_CHANGE_HOME_BOTTOM_TAB, &HallTopView::ChangeTabAni);
  Listen(NOTICE_GMMSG_NEW, &HallTopView::SetSupportRedActive);
  Listen(NOTICE_GMMSG_GET_RED_CHANGE, &HallTopView::SetSupportRedActive);
  Listen(NOTICE_USER_INFO_CHANGE, &HallTopView::UpdateSettingRed);
  Listen(NOTICE_BACK_TO_HALL, &HallTopView::UpdateSettingRed);
  Listen(NOTICE_LOGIN_FK_FIRST, &HallTopView::FirstJoinFk);
  SetSupportRedActive();
  CounterFlight::Prepare();
  InitView();
}

void HallTopView::OnDestroy() {
  contentConinSequence.Kill();
  contentHeartSequence.Kill();
  for (const Tween& sequence : _isPalyingSequence) {
    if (sequence.IsActive()) sequence.Pause().Kill();
  }
  ViewComponent::OnDestroy();
}

void HallTopView::InitView() {
  addCoinObj->SetActive(LayerConfigModel::Instance().ShopType());
  // Brings the lives up to date before they are read below.
  HeartHelper::ReCalculate();
  _live = HeartHelper::GetHeart();
  SetNowLiveLabel(_live);
  SetNextLiveTimeLabel();
  UpdateSettingRed();
  SetCoin();
  SetAvatar();
}

void HallTopView::ChangeTabAni(PageType page) {
  const float away = CameraHelper::IsLongerThan16x9() ? 200 : 140;
  // Stops a slide still running, so that quick tab changes do not leave two tweens pulling at the
  // same node.
  tween::Kill(content);
  tween::LocalMoveY(content, HasOwnHeader(page) ? away : 0, kSlideSeconds);
}

void HallTopView::SetAvatar() {
  const UserInfoModel& user = UserInfoModel::Instance();
  frame->SetSprite(PersonalInfoModel::Instance().SetSprites(user.GetInt("avatar_frame_index"), true));
  head->SetSprite(PersonalInfoModel::Instance().SetSprites(user.GetInt("avatar_index"), false));
}

void HallTopView::UpdateSettingRed() {
  settingRedNode->SetActive(gmChatModel->IsNewMessage());
  SetAvatar();
}

void HallTopView::SetSupportRedActive() {
  // While the chat is open a new message counts as read, so the flag is cleared before the red dot
  // is drawn from it.
  if (IsWindowOpen("GmChatView")) gmChatModel->SetIsNewMessage(false);
  UpdateSettingRed();
}

void HallTopView::SetShowData() {
  _live = HeartHelper::GetHeart();
  SetNowLiveLabel(_live);
  SetNextLiveTimeLabel();
}

void HallTopView::SetNextLiveTimeLabel() {
  using Format = CountDownTimer::ShowFormat;
  const int lives = HeartHelper::GetHeart();
  nextLiveTime->showFormat = HeartHelper::IsInfiniteStrength() ? Format::hms : Format::ms;
  // A time above zero is counted down to; otherwise nothing is left to wait for and the full text
  // stands in its place.
  if (const int64_t next = HeartHelper::GetNextRecoverTimeStamp(); next > 0) {
    nextLiveTime->SetEndTime(next);
  } else {
    ShowLivesFull();
  }
  SetNowLiveLabel(lives);
}

void HallTopView::SetNowLiveLabel(int lives) {
  // Kept even while the number is hidden by infinite lives, because HeartContentAction counts on
  // from it.
  shownLives = lives;
  nowLiveLabel->SetText(lives);
  nowLiveLabel->SetActive(!HeartHelper::IsInfiniteStrength());
  nowLiveInfitObj->SetActive(HeartHelper::IsInfiniteStrength());
}

void HallTopView::ShowLivesFull() {
  nextLiveTime->SetLabel(Word::GetWord("H_lives_full"));
  nextLiveTime->Stop();
}

void HallTopView::GainAHeart() {
  HeartHelper::GainAHeart();
  SetNextLiveTimeLabel();
}

// Adds one arriving life to the label, but never beyond the real count. With 3 shown and 4 owned
// it becomes 4; if a refresh already shows 4, min(5, 4) leaves it there.
void HallTopView::HeartContentAction() {
  // A refresh during the flight has counted this life already.
  SetNowLiveLabel(std::min(shownLives + 1, HeartHelper::GetHeart()));
  if (shownLives >= KvConst::HeartData::MaxHeart && !HeartHelper::IsInfiniteStrength()) ShowLivesFull();
  contentHeartSequence.Kill();
  contentHeartSequence = Bump(_heartContentActionTrans);
  contentHeartSequence.OnComplete(kNoOwner, [] { SendNotification(NOTICE_GET_HEART_ANI_END); });
  PlayContentActionParticle(heartIcon);
}

void HallTopView::PlayContentActionParticle(Ref<Node> target) {
  // Drops the finished timers first, so the list does not grow with each particle.
  std::erase_if(_isInTimer, [](const Timer& timer) { return timer.IsDone(); });
  _isInTimer.push_back(Sparkle(target));
}

void HallTopView::SetCoin() {
  // With a balance of 500 and 100 still flying, the label shows 400. Coins spent during a flight
  // can push the difference below zero, hence the floor.
  _coin = std::max(PropHelper::GetPropCount(COIN) - coinsInFlight, 0);
  gold->SetText(_coin);
}

void HallTopView::ChangeAniStartPos(const GainCoinData& flight) { _aniTempPos.push_back(flight); }

// Starts one flight for each positive coin change, pairing it with the oldest waiting start point,
// or with the default place when none waits. The request's callback goes along and is handed to
// the flight as its finish.
void HallTopView::GainCoin(PropChanges changes) {
  if (!changes.contains(COIN)) return;
  // Each gain of the batch flies, so that the label ends at the balance.
  for (const PropInfo& change : changes[COIN]) {
    // Spent coins do not fly and use up no start point; the SetCoin at the end shows them.
    if (change.count <= 0) continue;
    GainCoinData request;
    if (!_aniTempPos.empty()) {
      request = std::move(_aniTempPos.front());
      _aniTempPos.pop_front();
    }
    Vec3 from = request.pos.value_or(_defaultTrans->Position());
    // Moves the coins aside so that they do not cover the lives gained in the same batch.
    if (changes.contains(KvConst::PROP_ID::HEART)) from.x -= kSideBySide;
    StartGetCoinAni(change.count, from, request.callback);
  }
  // Comes after the flights have started, when `coinsInFlight` already holds the gains; earlier,
  // the label would jump to the full balance.
  SetCoin();
}

void HallTopView::CoinContentAction() {
  // Coins land in quick succession, so each landing replaces the bump of the one before.
  contentConinSequence.Kill();
  contentConinSequence = Bump(_contentActionTrans);
  GameSetting::PlayEffect("ui_coin_collect");
}

void HallTopView::FirstJoinTeam() {
  PropHelper::ChangePropCount(COIN, kFirstTeamCoins);
  BIClientLog::LIVE_COIN_DETAIL("pro_coins", "join_team", kFirstTeamCoins);
}

void HallTopView::FirstJoinFk() { PropHelper::ChangePropCount(COIN, KvConst::FCoins); }

void HallTopView::StartGetCoinAni(int coins, Vec3 from, Callback<> onFinish) {
  // One sprite for every two coins, at least 1 and at most 15, so `coins` must be positive. A gain
  // of 100 flies as 15 sprites with a share of 100 / 15 = 6.
  const int count = std::clamp(coins / 2, 1, kMaxFlyingCoins), share = coins / count;
  // The first sprite also carries what the division leaves over: for 100 coins it is 100 - 14 * 6
  // = 16. The shares then add up to exactly `coins`, and `coinsInFlight` returns to where it was
  // once all have landed.
  const auto land = [this, share, firstShare = coins - (count - 1) * share](int index) {
    coinsInFlight -= index == 0 ? firstShare : share;
    SetCoin();
    CoinContentAction();
    PlayContentActionParticle(_coinParticleTrans);
  };
  coinsInFlight += coins;
  const CounterFlight flight{.sprite = "icon_coin",
                             .count = count,
                             .layer = scene->RootTransParent,
                             .from = from,
                             .to = _coinParticleTrans,
                             .spins = true,
                             .onArrive = {this, land},
                             .onFinish = std::move(onFinish)};
  // Clears out finished tweens before adding new ones, which leaves OnDestroy only those that may
  // still run.
  std::erase_if(_isPalyingSequence, [](const Tween& sequence) { return !sequence.IsActive(); });
  _isPalyingSequence.push_back(GainCoinLabelAction(coins, from));
  std::ranges::move(flight.Start(), std::back_inserter(_isPalyingSequence));
  if (count > 1) GameSetting::PlayEffect("UI_coin_gather");
}

Tween HallTopView::GainCoinLabelAction(int coins, Vec3 from) const {
  return RaiseLabel(fmt::format("+{}", coins), from, scene->RootTransParent);
}

void HallTopView::OnClickAddLifeBtn() {
  BIClientLog::HALL_ADD_HEART_BTN_CLICK(HeartHelper::GetHeart(), PropHelper::GetPropCount(COIN));
  if (HeartHelper::GetHeart() == KvConst::HeartData::MaxHeart) {
    ShowToast(Word::GetWord("Tips_lives_full"));
  } else {
    PopupWindow("HallOutOfLivesWindow");
  }
}

void HallTopView::OnClickShopOnBtn() {
  scene->PagetView->PageTo(PageType::shop);
  BIClientLog::HALL_ADD_COIN_BTN_CLICK(PropHelper::GetPropCount(COIN), PropHelper::GetUserAllProps(true));
}

void HallTopView::OnClickSettingBtn() {
  PopupWindow("HallSettingsWindow");
  BIClientLog::HALL_SETTINGS_TAB_CLICK();
}

}  // namespace tovik
