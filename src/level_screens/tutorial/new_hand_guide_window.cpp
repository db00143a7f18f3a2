/*
 * Runs a level's tutorial as a cursor over a list of steps. `OpenGuideWindow` moves the cursor to
 * the next step that can be done and shows it, or ends the tutorial when none is left. A tap or
 * the taking of a prop closes the step through `CloseGuide`, which leaves the cursor in place, so
 * the closed step can still be read until the next `OpenGuideWindow`. After a forced tap the
 * advance waits for the board: a notice or a timer, whichever comes first, brings the next step.
 * Layers and covers put on the board for a step are undone by `LowerItems`, not by `CloseGuide`.
 */
#include "level_screens/tutorial/new_hand_guide_window.h"

#include "ads/analytics/bi_client_log.h"
#include "engine/input/input.h"
#include "framework/constants/notices/guide.h"
#include "level_screens/extra_moves/booster_placer.h"
#include "level_screens/info_view/game_info_view.h"
#include "level_screens/level_scene/board_taps.h"
#include "level_screens/level_scene/end_of_turn.h"
#include "level_screens/props/game_prop_view.h"
#include "level_screens/props/level_props.h"
#include "level_screens/props/prop_stock.h"
#include "level_screens/props/prop_strikes.h"
#include "level_screens/tutorial/guide_overlay.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/goals/collect_animation.h"
#include "rules/level/level.h"

namespace tovik {
namespace {

using GuideType = NewHandGuideConfig::GuideType;
using Trigger = NewHandGuideConfig::GuideTwiceEvent;

/// The first level never shows the last of exactly this many steps.
constexpr size_t kFirstLevelSteps = 3;
constexpr float kRestCheckInterval = 0.1f;
constexpr float kPanelReturnDelay = 0.5f;

// Sets both flags on each call, so arming one trigger disarms the other, and `None` clears both.
void Arm(Trigger trigger) {
  CollectAnimation::isNewhand = trigger == Trigger::CollectGoal;
  FallManager::SetGuideWaitsForFall(trigger == Trigger::FallFinish);
}

// Writes into the stored step, so the cell found counts as highlighted for the later tap as well.
// If no cell matches, the step keeps the cells and hand position of its own data.
void PointAtFirstBooster(NewHandGuideConfig& step) {
  const auto cell = std::ranges::find_if(LevelManager::slots, [](Ref<Slot> slot) { return slot->IsNormalItem(); });
  if (cell != LevelManager::slots.end()) step.highLightSlots.push_back(step.handSlotPos = (*cell)->index);
}

}  // namespace

TOVIK_COMPONENT(NewHandGuidewindow);

void NewHandGuidewindow::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind.Own(overlay);
}

void NewHandGuidewindow::OnFirstFrame() {
  game = node->GetInParents<GameLevelScene>();
  prop = game->prop->Get<GamePropView>();
  EditConfig();

  game->Topic<BoardTaps>().onGuideTouch.Add(this, [this] { OnTouchEnd(false); });
  // The notice counts only between a forced tap and the next step; at other times it must not skip
  // a step that is on screen.
  Listen(NOTICE_OPEN_SECOND_GUIDE_WINDOW, [this] {
    if (waiting.IsPending()) OpenGuideWindow();
  });
  SendNotification(NOTICE_GUIDE_START);
  OpenGuideWindow();
  SetPropCount();
}

// The cursor starts at -1 because `OpenGuideWindow` increments before it reads, so this has to run
// before the first call of it.
void NewHandGuidewindow::EditConfig() {
  configs.clear();
  for (const Json& step : game->level->data.Find("Guide").Items()) configs.emplace_back(step);
  if (game->currentLevel == 1 && configs.size() == kFirstLevelSteps) configs.pop_back();
  nowGuideIndex = -1;
}

void NewHandGuidewindow::SetPropCount() {
  for (const Ref<Node> button : game->infoView->propButtons) button->GetInChildren<PropStock>()->SetPropCount();
}

bool NewHandGuidewindow::IsInPropMode() const { return game->level->GetLevelState() == Const::LEVEL_STATE::PROP; }

// The active check comes first: before the first step and after the last one the index is outside
// `configs`, and `NowConfig` would throw.
bool NewHandGuidewindow::ShowsPropStep() const {
  return node->IsActiveSelf() && NowConfig().guideType == GuideType::Props;
}

bool NewHandGuidewindow::ShowsForcedStep() const { return node->IsActiveSelf() && NowConfig().IsForced(); }

// Counts steps from 1: index 0 on level 5 gives "5_1".
std::string NewHandGuidewindow::StepName() const { return fmt::format("{}_{}", game->currentLevel, nowGuideIndex + 1); }

// Cancelling the wait and disarming the triggers first makes sure that the notice and the timer
// cannot both advance for the same move. With no moves left or the game finished, the remaining
// steps are dropped.
void NewHandGuidewindow::OpenGuideWindow() {
  waiting.Cancel();
  Arm(Trigger::None);
  if (game->moveCount < 1 || LevelManager::IsGameFinsh()) return End();
  FallManager::FreeInput(input);
  // A step that cannot be done is passed over for good, as the index never goes back.
  while (++nowGuideIndex < std::ssize(configs)) {
    if (!CanBeDone(NowConfig())) continue;
    ResetWindow();
    return ShowConfig(nowGuideIndex);
  }
  End();
}

// Only forced steps on props can be impossible. One on a button needs the prop in stock, and one
// on cells needs prop mode. So when the player holds none of the prop, the button step is passed
// over, and a forced step on where to use it follows suit, since prop mode was not entered.
bool NewHandGuidewindow::CanBeDone(const NewHandGuideConfig& step) const {
  if (step.guideType != GuideType::Props || !step.IsForced()) return true;
  return step.IsPropButtonStep() ? kLevelProps[step.propIndex].IsHeld() : IsInPropMode();
}

// Steps on props do not raise the board here; when one follows a button step, `UseHammer` has
// already raised and covered it.
void NewHandGuidewindow::ShowConfig(int config) {
  if (config >= std::ssize(configs)) return CloseGuide(true);
  NewHandGuideConfig& step = configs[config];
  SetActive(true);
  shownInFrame = Clock::Frame();
  BIClientLog::BI_HALL_GUIDE_SHOW(StepName());
  if (step.guideType == GuideType::MixCubes) PointAtFirstBooster(step);
  // The boosters of the level's start stay bright through the steps on a prop's button, until the veil has once
  // covered the whole board.
  game->Topic<BoosterPlacer>().KeepUncoveredAbove(step.guideType == GuideType::Props && !IsInPropMode());
  prop->ShowPanel(false);
  if (step.guideType != GuideType::Props) RaiseItems(step);
  // Has to follow `RaiseItems`, which may just have covered these same items. An index without a
  // cell or a cell without an item is passed over.
  for (const int index : step.highLightSlots) {
    const Ref<Slot> cell = GuideOverlay::CellAt(index);
    if (const Ref<Shape> item = cell ? GuideOverlay::ItemAt(*cell) : nullptr) item->SetCoverActive(false);
  }
  // The check on `config` guards the look back at the previous step, which the first step does not
  // have.
  const bool followsPropButton = IsInPropMode() && config > 0;
  overlay->ShowConfig(step, *game->infoView, followsPropButton && configs[config - 1].highLightTovik);
}

// Cells go up even when empty, but only those with a shape add a lease to `items`.
void NewHandGuidewindow::RaiseItems(const NewHandGuideConfig& step) {
  // Prop mode lifts the frame too; the tutorial leaves it under the veil.
  game->SetSceneLayer(RenderLayer::Default);
  for (const Ref<Slot> cell : LevelManager::slots) {
    GameLevelScene::SetCellLayer(*cell, RenderLayer::Top);
    if (!cell->shape) continue;
    items.emplace_back(cell->shape);
    const Ref<Shape> item = GuideOverlay::ItemAt(*cell);
    if (item && !GuideOverlay::HoldsKind(*cell, step.highLightHinder)) item->SetCoverActive(true);
  }
}

// Goes over the whole board rather than over `items`, so it also works when nothing was raised, as
// `End` may call it then.
void NewHandGuidewindow::LowerItems() {
  for (const Ref<Slot> cell : LevelManager::slots) {
    if (const Ref<Shape> item = GuideOverlay::ItemAt(*cell)) item->SetCoverActive(false);
    GameLevelScene::SetCellLayer(*cell, RenderLayer::Default);
  }
  items.clear();
}

void NewHandGuidewindow::ReturnItems() {
  LowerItems();
  // The prop view's panel comes back for the player, unless a step that explains the prop is up by then.
  After(kPanelReturnDelay, [this] {
    if (!node->IsActiveSelf()) prop->ShowPanel(true);
  });
}

void NewHandGuidewindow::ResetWindow() { overlay->ResetWindow(*game->infoView); }

// Ends the step on screen but leaves the cells on the layer they are on; callers decide whether to
// lower them. The node goes inactive before the notices are sent, so a listener that asks finds no
// step shown. `needBi` is false when the tutorial is cut short by `End`.
void NewHandGuidewindow::CloseGuide(bool needBi) {
  for (const Ref<Slot> cell : LevelManager::slots) {
    const Ref<Shape> item = GuideOverlay::ItemAt(*cell);
    if (item && item->IsCoverActive()) item->SetCoverActive(false);
  }
  ResetWindow();
  SetActive(false);
  LevelManager::isGuide = false;
  SendNotification(NOTICE_GUIDE_FINISH);
  SendNotification(NOTICE_NEW_HAND_GUIDE_CLOSE);
  if (needBi) BIClientLog::BI_HALL_GUIDE_CLOSE(StepName());
}

// Reached when the steps run out, when the moves do, or when the game finishes, with or without a
// step on screen.
void NewHandGuidewindow::End() {
  // The level's end blocks input by itself, and a continue frees it.
  input.Release();
  if (node->IsActiveSelf()) CloseGuide(false);
  LowerItems();
  game->Topic<BoosterPlacer>().KeepUncoveredAbove(false);
  game->enableForShuffle = true;
  // In prop mode the steps had hidden the panel and may have put the scene on the default layer,
  // so both are set back for the player to go on using the prop.
  if (!IsInPropMode()) return;
  prop->ShowPanel(true);
  game->SetSceneLayer(RenderLayer::Top);
}

// Outside prop mode a cell is playable if it holds a normal item or belongs to a group that is not
// empty; docks are refused.
bool NewHandGuidewindow::CanPlay(Ref<Slot> cell) const {
  if (!cell) return false;
  if (IsInPropMode()) return prop->CanUseOn(cell);
  return !cell->IsDock() && (cell->IsNormalItem() || !LevelManager::GetGroupBySlot(cell).empty());
}

// A step that is not forced closes on any tap and the next one follows at once. A forced step
// stays until a highlighted cell is tapped, as long as at least one of those cells can be played.
void NewHandGuidewindow::OnTouchEnd(bool useProp) {
  // The touch on a prop's button has opened this step, and must not end it too.
  if (!node->IsActiveSelf() || shownInFrame == Clock::Frame()) return;
  const NewHandGuideConfig& step = NowConfig();
  if (step.IsForced() && !useProp) {
    // While the board is busy the tap is dropped. A forced step on a button that can be done also
    // ignores it and waits for the button. If the prop is no longer held, the step goes on with no
    // highlighted cells, so `any_of` is false and the tap closes it like a tip.
    if (FallManager::IsBusy() || (step.IsPropButtonStep() && CanBeDone(step))) return;
    const auto canPlay = [this](int index) { return CanPlay(GuideOverlay::CellAt(index)); };
    // Where the board does not allow what the step asks for, it is only a tip.
    if (std::ranges::any_of(step.highLightSlots, canPlay)) {
      const Ref<Slot> cell = game->Topic<BoardTaps>().SlotAt(Input::PointerPosition());
      // A tap beside the highlighted cells does nothing, and the step stays up.
      if (cell && std::ranges::count(step.highLightSlots, cell->index) > 0) PlayForcedTap(cell, useProp);
      return;
    }
  }
  // A press of a prop's button during a forced step is the business of `UseHammer`.
  if (step.IsForced() && useProp) return;
  CloseGuide(true);
  // The lowering comes before `OpenGuideWindow`, or it would undo what the next step raises.
  if (!(step.guideType == GuideType::Props && useProp)) ReturnItems();
  OpenGuideWindow();
}

// The step closes and the wait begins before the tap reaches the board, so that input is already
// held when the move starts its falls. A highlighted cell that cannot be played leaves the step
// up, though the tap is still passed on.
void NewHandGuidewindow::PlayForcedTap(Ref<Slot> cell, bool useProp) {
  if (CanPlay(cell)) {
    const bool keepsItems = NowConfig().guideType == GuideType::Props && useProp;
    CloseGuide(true);
    if (!keepsItems) ReturnItems();
    if (nowGuideIndex + 1 < std::ssize(configs)) WaitForNextStep();
  }
  game->Topic<BoardTaps>().OnTouchEnd(cell);
  // After the last step no wait was started, so nothing else would bring the tutorial to its end.
  if (!node->IsActiveSelf() && waiting.IsDone()) End();
}

// The index still points at the step just played, so its own trigger is the one armed.
void NewHandGuidewindow::WaitForNextStep() {
  input = FallManager::HoldInput("tutorial");
  Arm(NowConfig().nextGuideEvent);
  // For a step that names no trigger, or one that this move does not bring about.
  waiting = Every(kRestCheckInterval, [this] {
    // Rest means that no fall is unfinished, nothing is flying, no shuffle runs and no prop is
    // acting. The check repeats every 0.1 seconds until all four hold.
    const bool isAtRest = FallManager::Unfinished().empty() && !EndOfTurn::CheckHasFlyObject() &&
                          !LevelManager::IsInShuffle() && !game->Topic<PropStrikes>().IsActing();
    if (isAtRest) OpenGuideWindow();
  });
}

// Unlike `RaiseItems`, this covers each item without regard to a bright kind and leaves the
// scene's layer alone. The step opened at the end then uncovers the cells it highlights, so the
// raising has to come first.
void NewHandGuidewindow::UseHammer() {
  // A moving board refuses prop mode; the player can press again.
  if (!node->IsActiveSelf() || !IsInPropMode()) return;
  const NewHandGuideConfig& step = NowConfig();
  CloseGuide(true);
  ResetWindow();
  items.clear();
  for (const Ref<Slot> cell : LevelManager::slots) {
    GameLevelScene::SetCellLayer(*cell, RenderLayer::Top);
    if (!cell->shape) continue;
    items.emplace_back(cell->shape);
    if (const Ref<Shape> item = GuideOverlay::ItemAt(*cell)) item->SetCoverActive(true);
  }
  if (step.highLightTovik) game->infoView->tovik->SetAsLastSibling();
  if (step.highLightStep) game->infoView->step->SetAsLastSibling();
  prop->ShowPanel(false);
  OpenGuideWindow();
}

}  // namespace tovik
