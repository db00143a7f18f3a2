/*
 * Checks for the back key in every update and passes a press to the first taker. Windows that must
 * not be interrupted swallow it; otherwise LeaveWindow handles it when a window is on top, and
 * LeaveScene when none is. Both tell a level from the hall by GameFacade::InstanceScene and end in
 * the offer to quit when nothing else is left to leave. The static members of InputManager carry
 * what has to be remembered between updates.
 */
#include "shell/back_key/input_manager.h"

#include "engine/input/input.h"
#include "engine/ui/toggle.h"
#include "framework/framework.h"
#include "level_screens/facade/game_facade.h"
#include "level_screens/level_scene/game_level_scene.h"
#include "platform/stand_in_sheet.h"
#include "player/hall_facade/hall_facade.h"

namespace tovik {
namespace {

/// These play to their end, or must be answered.
constexpr std::string_view kUninterruptedWindows[] = {
    "OpenChestWindow",         "HallGuideWindow",        "WinStarWindow",
    "GameCelebrationWindow",   "HallDailyCollectWindow", "HallRewardWindow",
    "ADRewardStartGameWindow", "ADRewardCoinWindow",     "ADSurprisedBoxGameOverWindow"};

/// The first of these that is open takes the key, even from a window above it.
constexpr std::string_view kAnsweringWindows[] = {
    "HallShopBuySuccess",   "GameNoMovesWindow",      "GameFailedWindow",    "GameSuccessWindow",
    "GameSuccessAdWindow",  "GameSuccessDanceWindow", "HallTeamEditWindow",  "HallTeamDelmsgWindow",
    "HallOutOfLivesWindow", "HallBuyPropWindow",      "MonthActivityWindow", "GameShopWindow",
    "RedPaperHwOpenWindow"};

// Counted from 0, so this is the fifth toggle of the bar.
constexpr size_t kLastTab = 4;

template <size_t count>
Ref<BaseWindow> FirstOpen(const std::string_view (&classNames)[count]) {
  // The order of the array is the priority: with two of its windows open, the earlier entry wins.
  // None open gives null.
  const auto open = std::ranges::find_if(classNames, [](std::string_view name) { return IsWindowOpen(name); });
  return open != std::end(classNames) ? GetWindow(*open) : nullptr;
}

bool ShowsFirstChild(Ref<Node> node) { return node && node->ChildCount() > 0 && node->Child(0)->IsActiveInHierarchy(); }

bool IsInTutorial() { return GameFacade::InstanceScene && ShowsFirstChild(GameFacade::InstanceScene->guide); }

/// Of the hall that is shown.
const InputManager::HallTabs* HallTabs() {
  return HallFacade::instanceScene && InputManager::hallTabs.bar ? &InputManager::hallTabs : nullptr;
}

void OfferToQuit() { PopupWindow("GameQuitWindow"); }

bool IsViewingTeamFromLastTab() {
  if (!IsWindowOpen("HallOneUserBtn") || !GetWindow("HallOneUserBtn")->node->FindDeep("viewteam", Search::Active)) {
    return false;
  }
  const std::vector<Ref<Toggle>> tabs =
      HallTabs() ? HallTabs()->bar->GetAllInChildren<Toggle>() : std::vector<Ref<Toggle>>();
  // The size is checked first, so a missing hall or a bar with four toggles or fewer answers false
  // instead of reading past the end.
  return tabs.size() > kLastTab && tabs[kLastTab]->IsOn();
}

bool HasShownLevelSettings() {
  const Ref<GameLevelScene> level = GameFacade::InstanceScene;
  // Compares with the level now running, so settings opened in an earlier level do not count in
  // the next.
  return level && InputManager::levelWithSettings == level->node;
}

void LeaveWindow(Ref<BaseWindow> top) {
  // Asked before the tutorial check: a window that the system may not close still receives the key
  // during a tutorial and decides for itself.
  if (!top->canCloseBySys) return top->OnBackKey();
  if (IsInTutorial()) return;
  if (const Ref<BaseWindow> answering = FirstOpen(kAnsweringWindows)) return answering->OnBackKey();
  top->OnBackKey();
  // Checked after the top window has handled the key, so the offer to quit comes in addition to
  // closing it.
  if (HasShownLevelSettings() || IsViewingTeamFromLastTab()) OfferToQuit();
}

void LeaveScene() {
  if (const Ref<GameLevelScene> level = GameFacade::InstanceScene) {
    if (IsInTutorial()) return;
    // A booster is being used: the key presses its button instead of offering to quit.
    if (ShowsFirstChild(level->prop)) return Handler::Find(level->prop, "onClickPropBtn")();
  } else if (!HallTabs() || HallTabs()->mask->IsActiveSelf()) {
    return;
  }
  IsWindowOpen("GameShopWindow") ? GetWindow("GameShopWindow")->OnBackKey() : OfferToQuit();
}

}  // namespace

TOVIK_COMPONENT(InputManager);

void InputManager::OnUpdate() {
  if (IsWindowOpen("GameSuccessAdWindow")) timer = Clock::Time();
  // Noted before the early returns below, since the settings can be open in updates without a key
  // press.
  if (GameFacade::InstanceScene && GetWindow("GameSetWindow")) levelWithSettings = GameFacade::InstanceScene->node;
  if (!Input::WasPressed(Key::Back) || StandInSheet::IsShowing() || !ViewHelper::UICanvas) return;
  if (FirstOpen(kUninterruptedWindows)) return;
  BaseWindow::topWindow ? LeaveWindow(BaseWindow::topWindow) : LeaveScene();
}

}  // namespace tovik
