/*
 * Runs the hall's middle page, almost wholly by answering notices. Init first lets the feature
 * places create their buttons, then registers the handlers and looks those buttons up. Several
 * handlers are steps of the popup queue: each must either open a window or call
 * HallFacade::DoNextTask(true), or the queue stands still. After a win, OnBackToHall keeps the old
 * level and crown on show, and ShowLevelUp later replaces them with the current ones. Gains take
 * another path: GainProp passes them to a window together with the nodes to fly to, and
 * StartBtnAni answers the arrival.
 */
#include "hall/home/hall_home_view.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/effects/particle_emitter.h"
#include "framework/constants/codes.h"
#include "framework/constants/level_state.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/device.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/idle.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/constants/skin_codes.h"
#include "framework/framework.h"
#include "hall/home/feature_places.h"
#include "hall/home/home_gifts.h"
#include "hall/popups/hall_home_btn_controller.h"
#include "hall/popups/queue_steps.h"
#include "hall/scene/hall_main_scene.h"
#include "hall/top_bar/hall_top_view.h"
#include "player/activity_info/activity_info_model.h"
#include "player/activity_info/crown_helper.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/layers/layer_config_model.h"
#include "player/layers/profile_config.h"
#include "player/master_match/master_match_helper.h"
#include "player/master_match/master_match_model.h"
#include "player/props/prop_helper.h"
#include "player/running/game_running_data.h"
#include "rules/level/level_loader.h"
#include "shell/login/shell_facade.h"

namespace tovik {
namespace {

using KvConst::PROP_FROM;

constexpr int kBoosterGuideLevel = 7;
constexpr float kGuideDelaySeconds = 0.1f, kLevelUpSeconds = 1, kSparkleSeconds = 3;
constexpr char kShakeClip[] = "UIeffect_hallbuttom_shake_None";
// Gains from any other source get no collect window from GainProp.
constexpr std::array kCollectedSources = {PROP_FROM::STAR_CHEST,     PROP_FROM::LEVEL_CHEST,  PROP_FROM::DAILY_REWARD,
                                          PROP_FROM::PERSONAL_MATCH, PROP_FROM::MASTER_MATCH, PROP_FROM::UPDATE_REWARD,
                                          PROP_FROM::AD_DAILY_REWARD};

// GainProp leaves these props out of the collect window, so a gain of nothing but coins and hearts
// opens none.
bool FliesToABar(const PropInfo& prop) {
  using namespace KvConst::PROP_ID;
  return prop.propId == COIN || prop.propId == HEART || prop.propId == HEART_TIME;
}

// Announces a new local day once. The stored day only moves forward: with 100 stored, day 101
// sends the notice and stores 101, while a second call that day, or a clock set back to 99,
// returns early.
void CheckDayChange() {
  UserInfoModel& user = UserInfoModel::Instance();
  const int today = GlobalFunc::CurrentLocalDays();
  if (user.GetInt("todayTime") >= today) return;
  SendNotification(NOTICE_TODAY_TIME_CHANGE);
  user.SetDataValue("todayTime", today);
  user.Save();
}

/// Introduces the booster that the player's new level brings.
void ShowWindow(const std::string& booster) {
  // An empty name means there is nothing to introduce, but the queue still has to be released.
  if (booster.empty()) return HallFacade::DoNextTask(true);
  OpenOrRelease("GamePropWindow", booster);
}

// Opens only after a win that left the crown level different from the one stored with that game.
// An unlock level of 0 rules the window out; with an unlock level of 10, a player at level 10 is
// still passed over and one at 11 qualifies.
void TryShowCrownLevelWindow() {
  const LastGameData& last = GameRunningData::Instance().lastGameData;
  const int firstLevel = CrownHelper::UnlockLevel();
  const bool streakRuns = firstLevel != 0 && UserInfoModel::Instance().currentLevel() > firstLevel;
  if (!last.winFlag || !streakRuns || last.crownLevel == CrownHelper::Level()) return HallFacade::DoNextTask(true);
  OpenOrRelease("HallCrownActivityWindow", CrownHelper::Level());
}

void AutoShowUpdateWindow() {
  // Reads and clears the flag in one step, so that one request opens the window no more than once,
  // however often the notice comes.
  if (!std::exchange(KvConst::NeedShowUpdateWindow, false)) return HallFacade::DoNextTask(true);
  OpenOrRelease("ForceUpdateWindow", true);
}

void AutoShowRedPaperWindow() { HallFacade::DoNextTask(true); }

}  // namespace

TOVIK_COMPONENT(HallHomeView);

void HallHomeView::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind.Own(controller);
  bind.Own(gifts);
  bind("levelBtn", aniLevel);
  bind("mascot", mascot);
  bind("labelLevel", labelLevel);
  bind("labelMasterLevel", labelMasterLevel);
  bind("particle", particle);
  bind("crownNode", crownNode);
  bind("OnClickPlayLevel", &HallHomeView::OnClickPlayLevel);
  bind("ShowLevelUp", &HallHomeView::ShowLevelUp);
}

void HallHomeView::Init(const Args& args) {
  // Must run before the FindDeep calls below, which can find the features' buttons only once their
  // templates have been instantiated.
  for (const Ref<FeaturePlaces> places : node->GetAllInChildren<FeaturePlaces>()) places->Fill();
  ViewComponent::Init(args);
  Listen(NOTICE_BACK_TO_HALL, &HallHomeView::OnBackToHall);
  Listen(NOTICE_SHOW_GUIDE, ShowWindow);
  Listen(NOTICE_CHANGE_LEVEL_MODEL, &HallHomeView::ChangeLevelData);
  Listen(NOTICE_DRAG_TO_PAGE, [](KvConst::PageType page) {
    if (page == KvConst::PageType::main) ActivityInfoModel::ReqNewEvent();
  });
  Listen(NOTICE_PROPS_CHANGE, &HallHomeView::GainProp);
  Listen(NOTICE_PROP_REACH_END, &HallHomeView::StartBtnAni);
  Listen(NOTICE_AUTO_SHOW_START_WINDOW, &HallHomeView::AutoShowWindow);
  Listen(NOTICE_SHOW_WINDOW_CROWN_AVTIVITY, TryShowCrownLevelWindow);
  Listen(NOTICE_PLAY_LEVEL, &HallHomeView::PlayEffectForLevel);
  Listen(NOTICE_SHOW_FORCE_UPDATE_WINDOW, AutoShowUpdateWindow);
  Listen(NOTICE_RED_PAPER_WINDOW_OPEN, AutoShowRedPaperWindow);

  // A feature's button may be absent, so buildBtn has to be tested before each use.
  buildBtn = node->FindDeep("build_btn");
  if (buildBtn) buildProgress = buildBtn->GetInChildren<Text>();
  if (!_redPaperHwBtn) _redPaperHwBtn = node->FindDeep("rightLayout/Redbaghw_btn");
  if (!_hallPiggyBankBtn) _hallPiggyBankBtn = node->FindDeep("leftLayout/piggy_bank");
  if (!_hallSaleActivityBtn) _hallSaleActivityBtn = node->FindDeep("rightLayout/sale_bundle");
  // The order is fixed: play button, red envelope button, top bar. The play button stands in for a
  // missing red envelope button, which keeps the top bar in third place. Needs the lookups above
  // to be done.
  target = {aniLevel->node, _redPaperHwBtn ? _redPaperHwBtn : aniLevel->node,
            HallFacade::instanceScene->HallTopView->collectTrans};
  controller->Init();
  ShellFacade::SendABStrategy();
  tovik::ProfileConfig::Refresh(this, [this](const Json& reply) { ProfileConfig(reply); });
  gifts->Init();
  ChangeSprite();
}

void HallHomeView::ProfileConfig(const Json& reply) {
  ProfileConfigData = reply;
  // The lambda captures nothing of this page, because the download can outlast it; Down and
  // FailPack are static for the same reason.
  tovik::ProfileConfig::Apply(
      reply, [](const std::string& url, std::function<void()> onDone) { Down(url, FailPack, std::move(onDone)); });
}

void HallHomeView::Down(const std::string& url, tovik::ProfileConfig::Failure onFail, std::function<void()> onDone) {
  tovik::ProfileConfig::Down(url, std::move(onFail), std::move(onDone));
}

void HallHomeView::FailPack(const std::string& text) { tovik::ProfileConfig::FailPack(text); }

void HallHomeView::OnBackToHall(const GameRunningData* fromLevel) {
  CheckDayChange();
  // After a win the button keeps its old number until the queue gets to it.
  const GameRunningData& running = GameRunningData::Instance();
  // The win flag alone is not enough, as it describes the last game however the player got here;
  // without a `fromLevel` the current number is shown at once.
  const bool won = fromLevel && running.lastGameData.winFlag;
  // A new player wins the first level before ever seeing the hall.
  const int before = running.lastHallData.level > 0 ? running.lastHallData.level : running.lastGameData.level;
  // Having last shown 12 and won, the hall still reads 12 here; ShowLevelUp then puts the new
  // number in place.
  SetShowLevel(won ? before : MasterMatchModel::Instance().GetShowLevel());
  SetShowCrownIcon(won);
  UpdateBuildBtn();
}

void HallHomeView::UpdateBuildBtn() {
  // The builder's button shows or hides itself, with its progress, whenever the building changes.
  if (buildBtn) SendNotification(NOTICE_BUILD_STATE_CHANGE);
}

// The scenery and the choice of label both depend on whether the master match is played, so a
// change of mode has to refresh them together.
void HallHomeView::ChangeLevelData() {
  LevelLoader::LoadLevel();
  ChangeSprite();
  SetShowLevel(MasterMatchModel::Instance().GetShowLevel());
}

// Removes the old background first, so that repeated calls do not pile them up. The new one goes
// in as the first child, ahead of the page's other content.
void HallHomeView::ChangeSprite() {
  if (bgObject) bgObject->Destroy();
  bgObject = MasterMatchHelper::isPlayMaster()
                 ? LoadPrefab("", "prefabs/hall_prefabs/hall_home/masterBgPrefab", {}, node, kFirstSibling)
                 : LoadPrefab(KvConst::ABStrategyType::HallBackgroundImage, "prefabs/hall_prefabs/hall_home/bgPrefab",
                              {}, node, kFirstSibling);
}

// Exactly one of the two labels is active, and only that one gets the new text. The other may hold
// an outdated number, so a change of mode must come through here again.
void HallHomeView::SetShowLevel(int level) {
  const bool isMaster = MasterMatchHelper::isPlayMaster();
  labelLevel->SetActive(!isMaster);
  labelMasterLevel->SetActive(isMaster);
  MasterMatchHelper::ChangeLevelText(isMaster ? labelMasterLevel : labelLevel, level, true);
}

// With `won`, shows the crown from before the win, to match the level number that is held back
// too; a side level is excepted and shows the current crown. Child 0 stands for level 1, so level
// 3 activates child 2 alone, and level 0 hides the whole node.
void HallHomeView::SetShowCrownIcon(bool won) {
  const bool showsOld = won && !MonthActivityHelper::IsInSideLevel();
  const int level = std::clamp(showsOld ? GameRunningData::Instance().lastGameData.crownLevel : CrownHelper::Level(), 0,
                               CrownHelper::kMaxLevel);
  crownNode->SetActive(level > 0);
  for (int i = 0; i < crownNode->ChildCount(); ++i) crownNode->Child(i)->SetActive(i == level - 1);
}

// A side level skips the animation and releases the queue at once. Otherwise the queue goes on
// after a fixed second, not at the clip's end, so a longer clip would overlap the next step.
void HallHomeView::PlayEffectForLevel() {
  if (MonthActivityHelper::IsInSideLevel()) return HallFacade::DoNextTask(true);
  GlobalFunc::PlayAnimtorClip(aniLevel, "UIeffect_hall_home_btn");
  After(kLevelUpSeconds, [] { HallFacade::DoNextTask(true); });
}

// Ends the holding back begun in OnBackToHall: number and crown both change to the current values
// here, along with the sound, particles and mascot.
void HallHomeView::ShowLevelUp() {
  SetShowLevel(MasterMatchModel::Instance().GetShowLevel());
  GameSetting::PlayEffect("ui_level_unlock");
  particle->SetActive(true);
  ParticleEmitter::PlayAll(particle);
  SetShowCrownIcon(false);
  mascot->Play("cheer_up_tian");
}

void HallHomeView::ShowUnlockWindow(const Args&) {
  constexpr int kLevelsAChapter = 20;
  const int level = UserInfoModel::Instance().currentLevel();
  // Level 21 leaves 1 and opens the window; level 20 leaves 0 and releases the queue.
  if (level % kLevelsAChapter != 1) return HallFacade::DoNextTask(true);
  OpenOrRelease("UnlockAniWindow", level);
}

void HallHomeView::OnClickPlayLevel() {
  // The side level is left before the notice goes out, so that ChangeLevelData, which answers it,
  // loads and shows the level with that state already cleared.
  MonthActivityHelper::SetInSideLevel(false, 0);
  SendNotification(NOTICE_CHANGE_LEVEL_MODEL);
  // Logged ahead of the check, so taps that do not lead to the start window are counted as well.
  BIClientLog::HALL_LEVEL_BTN_CLICK();
  if (MasterMatchHelper::CheckCanPlayLevel()) OpenStartWindow();
}

// The queue's counterpart to a tap on the play button. It gives way when the level cannot be
// played, while the team invitation guide is open, and at levels the configuration lists.
void HallHomeView::AutoShowWindow() {
  const UserInfoModel& user = UserInfoModel::Instance();
  const std::vector<int> quietLevels =
      LayerConfigModel::Instance().Data().GetInts("StartPopAutoShowLevel", "start_window_level");
  if (!MasterMatchHelper::CheckCanPlayLevel() || user.GetBool("server", "teamInviteGuide", "open") ||
      std::ranges::count(quietLevels, user.currentLevel()) > 0) {
    return HallFacade::DoNextTask(true);
  }
  // Cleared only once the window is certain to be asked for; a step that gives way above leaves
  // the side level as it was.
  MonthActivityHelper::SetInSideLevel(false, 0);
  OpenStartWindow();
  BIClientLog::AUTO_START_WINDOW_SHOW();
}

// Shared by the tap and the queue step. At the booster level the guide follows after a short
// delay, and only if the window is still open by then.
void HallHomeView::OpenStartWindow() {
  PopupWindow("HallGameTipWindow");
  if (UserInfoModel::Instance().currentLevel() != kBoosterGuideLevel) return;
  After(kGuideDelaySeconds, [] {
    // Without the window, nothing could close the guide.
    if (IsWindowOpen("HallGameTipWindow")) PopupWindow("HallGuideWindow", "SelectPop");
  });
}

void HallHomeView::GainProp(const PropChanges& gains) {
  std::vector<PropInfo> props;
  for (const auto& [propId, changes] : gains) {
    props.insert(props.end(), changes.begin(), changes.end());
  }
  // Needed before front() below, which is undefined on an empty vector.
  if (props.empty()) return;
  // Read before the erasing, which may remove the first entry. Its source stands for the whole
  // batch: coins and a booster from a star chest leave the booster alone, still marked STAR_CHEST.
  const PROP_FROM from = props.front().from;
  std::erase_if(props, FliesToABar);
  if (props.empty() || std::ranges::count(kCollectedSources, from) == 0) return;
  PopupWindow("CollectPropWindow", {props, target, from});
}

void HallHomeView::StartBtnAni(Ref<Node> reached) {
  if (!reached) return;
  GameSetting::PlayEffect("UI_booster_collect");
  const Ref<Animator> animator = reached->Get<Animator>();
  // A target without the shake clip, or without an animator at all, gets the general button
  // animation instead.
  if (!animator || !animator->HasClip(kShakeClip)) {
    GlobalFunc::PlayHallBtnAni(reached);
  } else if (animator->CurrentClip() == kShakeClip || !animator->IsPlaying()) {
    // Any other clip is the level-up, which must reach the moment that changes the number.
    animator->Play(kShakeClip);
  }
  // Created without a parent, so it has to be moved to the target's position and destroyed by the
  // timer.
  const Ref<Node> sparkle = Instantiate("skin1/prefabs/effects/UIeffect_hallbuttom_sparkle");
  sparkle->SetPosition(reached->Position());
  After(kSparkleSeconds, [sparkle] { sparkle->Destroy(); });
}

}  // namespace tovik
