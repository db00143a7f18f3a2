// The level-start window's boosters and hints; its buttons are in hall_game_tip_window_play.cpp.

#include "level_screens/level_start/hall_game_tip_window.h"

#include "ads/analytics/bi_client_log.h"
#include "ads/vexra_controller.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/notices/guide.h"
#include "framework/constants/notices/props.h"
#include "framework/framework.h"
#include "level_screens/level_start/hall_crown_activity_btn.h"
#include "level_screens/level_start/main_start_window_ad_btn.h"
#include "level_screens/level_start/start_booster.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "player/layers/ab_strategy_model.h"
#include "player/layers/layer_config_model.h"
#include "player/master_match/master_match_helper.h"
#include "player/props/prop_helper.h"
#include "player/red_paper/red_paper_tip.h"
#include "player/words/word.h"

namespace tovik {
namespace {

// The lesson stays at this level even when the player's group moves the level that unlocks the
// boosters.
constexpr int kBoosterLessonLevel = 7;
constexpr int kAboveGuideOrder = 8;

int CurrentLevel() { return UserInfoModel::Instance().currentLevel(); }
// Read afresh at each call, because the number of tries changes between two showings.
bool IsFirstTry() { return UserInfoModel::Instance().GetValue("difficultyData", "playTimes") == 0; }

}  // namespace

TOVIK_WINDOW(HallGameTipWindow);

void HallGameTipWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind.All("booster", boosterNodes);
  bind("icon_item", icon_item);
  bind("selectboosters", selectboosters);
  bind.All("unlockLevel", unlockLevels);
  bind("commonBtn", commonBtn);
  bind("coinBtn", coinBtn);
  bind("coinBtn/price", coinPrice);
  bind("adBtn", adBtn);
  bind("mainAdBtn", mainAdBtn);
  bind("CrownIcon", CrownIcon);
  bind("ribbon/title", nowLevelLabel);
  bind("redpaperLevelObj", redpaperLevelObj);
  bind("OnClickPlayBtn", &HallGameTipWindow::OnClickPlayBtn);
  bind("OnClickCoinBtn", &HallGameTipWindow::OnClickCoinBtn);
  bind("OnClickAdsBtn", &HallGameTipWindow::OnClickAdsBtn);
  bind("OnClickCloseBtn", &HallGameTipWindow::OnClickCloseBtn);
}

void HallGameTipWindow::OnCreate() {
  for (const Ref<StartBooster> booster : boosterNodes) {
    // Registered once, on creation. Showing the window again adds no second listener, so a change
    // is handled once.
    booster->toggle->onValueChanged.Add(this, [this, booster](bool isOn) { OnToggle(*booster, isOn); });
  }
}

void HallGameTipWindow::OnShow(const Args& args) {
  BIClientLog::HALL_START_WINDOW_SHOW();
  // `OnClose` removes this listener, and each showing registers it again.
  Listen(NOTICE_PROPS_CHANGE, &HallGameTipWindow::SetLevelNeed);
  if (IsBoosterLesson()) {
    icon_item->SetSortingOrder(kAboveGuideOrder);
    selectboosters->SetSortingOrder(kAboveGuideOrder);
  }

  // The selection a `Reopener` carries across the purchase window; empty when the window is opened
  // without arguments.
  const auto reselected = args.GetOr<std::vector<int>>(0, {});
  for (const Ref<StartBooster> booster : boosterNodes) {
    booster->toggle->SetOn(false);
    // A timed booster may have run out while the window was away.
    if (!AreBoostersUnlocked() || !booster->IsOwned()) continue;
    // What the player had chosen is applied after the automatic choice, so it is switched on even
    // where `Preselect` merely pulsed the booster or did nothing.
    Preselect(*booster);
    if (std::ranges::count(reselected, booster->propId) > 0) booster->toggle->SetOn(true);
  }
  SetLevelNeed();
  ShowButtons();
  TryShowCrownIcon();
  TryShowBannerAd();
  TryShowRedpaperTip();
}

void HallGameTipWindow::OnClose() {
  RemoveAllLister();
  for (const Ref<StartBooster> booster : boosterNodes) booster->toggle->SetOn(false);
  BIClientLog::HALL_START_WINDOW_CLOSE();
  if (MonthActivityHelper::IsInSideLevel()) BIClientLog::MONTH_ACTIVITY_GAME_START_WINDOW("close");
  if (VexraController::Instance().BannerIsShow()) VexraController::Instance().hideBannerAd();
}

int HallGameTipWindow::BoosterStartLevel() const {
  // Unless the player's group moves it, from level 7.
  if (boosterStartLevel < 0) boosterStartLevel = ABStrategyModel::Instance().ItemLevel("booster_start", 7);
  return boosterStartLevel;
}

bool HallGameTipWindow::IsFullPhone() {
  const Vec2 size = Screen::Size();
  // Whole-number division, so the height must be at least twice the width: 2340 by 1080 gives 2
  // and passes, 1920 by 1080 gives 1 and doesn't.
  return static_cast<int>(size.y) / static_cast<int>(size.x) > 1;
}

bool HallGameTipWindow::AreBoostersUnlocked() const { return CurrentLevel() >= BoosterStartLevel(); }

// The window shown after a failed level never gives the lesson, even at that level.
bool HallGameTipWindow::IsBoosterLesson() const { return !isFailWindow && CurrentLevel() == kBoosterLessonLevel; }

void HallGameTipWindow::Preselect(StartBooster& booster) {
  const ABStrategyModel& strategy = ABStrategyModel::Instance();
  // The level that unlocks the boosters is itself left out: with a start at 7, the guide begins at
  // 8.
  if (strategy.GetInt("Boosterguide") < 1 || CurrentLevel() <= BoosterStartLevel()) return;
  if (PropHelper::GetPropCount(booster.propId) < strategy.GetInt("Boostercount")) return;
  // On the first try of a main level the booster is merely pointed out. On later tries, and in
  // side levels, it is switched on for the player.
  if (IsFirstTry() && !MonthActivityHelper::IsInSideLevel()) {
    BIClientLog::START_WINDOW_BOOSTER_GUIDE_SHOW();
    booster.Pulse();
  } else {
    booster.toggle->SetOn(true);
    BIClientLog::AUTO_START_WINDOW_BOOSTER(booster.propId);
  }
}

// Runs at each showing and again whenever the props change, so the locks and the free items follow
// the current stock.
void HallGameTipWindow::SetLevelNeed() {
  const bool unlocked = AreBoostersUnlocked();
  for (const Ref<Text>& caption : unlockLevels) caption->SetText(Word::Format("LvStart_title", BoosterStartLevel()));
  for (const Ref<StartBooster> booster : boosterNodes) {
    booster->SetLocked(!unlocked);
    booster->SetFreeItem();
  }
  MasterMatchHelper::ChangeLevelText(nowLevelLabel, false);
}

void HallGameTipWindow::OnToggle(StartBooster& booster, bool isOn) {
  BIClientLog::CLICK_START_WINDOW_BOOSTER(!IsFirstTry(), isOn, booster.propId);
  // Any toggle that goes on clicks by itself.
  if (!isOn && !isNoPlay) GameSetting::PlayEffect("ui_click");
  if (isOn) OnClickBooster(booster);
  // Any change of a toggle, on or off, completes the lesson.
  if (IsBoosterLesson()) SendNotification(NOTICE_GUIDE_FINISH);
}

void HallGameTipWindow::OnClickBooster(StartBooster& booster) {
  if (booster.IsOwned()) return;
  // Switched off before the selection is read, so that a refused purchase doesn't bring it back.
  // With the rocket chosen and an unowned bomb tapped, `Success` reopens with both and `Fail` with
  // the rocket alone.
  booster.toggle->SetOn(false);
  const CallbackData back{.Success = Reopener(RecoverData(booster.propId)), .Fail = Reopener(RecoverData())};
  PopupWindow("HallBuyPropWindow", {booster.propId, back});
  // Must come after `RecoverData`, since `OnClose` switches every toggle off and the selection
  // would be empty.
  Close();
}

std::vector<int> HallGameTipWindow::RecoverData(std::optional<int> extra) const {
  std::vector<int> selection;
  for (const Ref<StartBooster> booster : boosterNodes) {
    if (booster->toggle->IsOn()) selection.push_back(booster->propId);
  }
  if (extra) selection.push_back(*extra);
  return selection;
}

Callback<> HallGameTipWindow::Reopener(const std::vector<int>& selection) const {
  // Captures copies and not `this`, as the window has been closed by the time the purchase is
  // settled. The type name makes the same kind of window come back.
  return {kNoOwner, [className = std::string(TypeName()), selection] { PopupWindow(className, selection); }};
}

void HallGameTipWindow::TryShowCrownIcon() {
  const int configured = LayerConfigModel::Instance().GetInt("activity", "crown_reward_show");
  // 0 stands for no setting, the same rule and the same default as in the badge itself, so both
  // agree on where it first appears.
  const int showLevel = configured != 0 ? configured : HallCrownActivityBtn::kShowLevel;
  const bool shown = !MonthActivityHelper::IsInSideLevel() && CurrentLevel() >= showLevel;
  CrownIcon->SetActive(shown);
  // A hidden badge isn't refreshed; its data is set each time it is shown.
  if (shown) CrownIcon->SetShowData();
}

void HallGameTipWindow::TryShowRedpaperTip() { redpaperLevelObj->ShowBeforeWin(); }

void HallGameTipWindow::TryShowBannerAd() {
  using namespace KvConst::ADBtnPos;
  // Side and main levels have separate placements. `OnClose` hides the banner again if it is
  // showing.
  VexraController::Instance().CheckAndShowBannerAd(
      "bottom", MonthActivityHelper::IsInSideLevel() ? SideBannerStart : MainBannerStart);
}

}  // namespace tovik
