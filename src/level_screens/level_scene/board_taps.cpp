/*
 * Turns a finished touch into a move, a prop's target, a refusal or an event for the tutorial.
 * `OnUpdate` notes at the press whether the board may have the touch and acts on the release;
 * `OnTouchEnd` then sorts out the taps that cost nothing, and `MakeMove` charges the move and
 * starts a clear, a merge or a booster. The last group is remembered, to tell whether a new tap
 * lands where cells are still refilling. The phase of the turn is changed only through
 * `EndOfTurn`.
 */
#include "level_screens/level_scene/board_taps.h"

#include "ads/analytics/bi_client_log.h"
#include "board/boosters/booster_reports.h"
#include "board/boosters/merge.h"
#include "board/core/per_level.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/constants/notices/board.h"
#include "framework/constants/notices/play.h"
#include "level_screens/level_scene/end_of_turn.h"
#include "level_screens/level_scene/move_counter.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/goals/collection_manager.h"
#include "rules/level/level.h"

namespace tovik {
namespace {

constexpr float kLeavePropModeDelay = 0.2f;

// A wall gives no answer at all; other cells give the sound, and a shake if their item can.
void Refuse(const Slot& slot) {
  if (slot.IsWall()) return;
  GameSetting::PlayEffect("ui_invalid_click");
  if (slot.IsCanShake()) slot.shape->Shake();
}

void ClearCubes(const Slots& group) {
  // The neighbours are hit while the group still stands in its cells; the loop below then asks
  // each cell again whether it holds a ball.
  LevelManager::BreakAround(group);
  for (const Ref<Slot> cell : group) {
    if (!cell->IsBall()) continue;
    // The shape gets what the fall manager returns before it is hit, because the hit may take the
    // shape out of its cell.
    cell->shape->Keep(FallManager::CollectTouchedCube(Touched::Cube, "tapped", cell));
    LevelManager::TryUseShape(cell, {HitKind::TOUCH});
  }
  GameSetting::PlayEffect("item_cube");
}

void MergeCubes(Ref<Slot> target, const Slots& group) {
  // Read before the mix, which works on the target's shape; the report at the end needs the type
  // that the tapped group had.
  const int groupType = target->shape->groupType;
  SendNotification(NOTICE_MIX_SLOT, "MixShape");
  Merge::MixShape(target, group);
  LevelManager::BreakAround(group);
  BoosterReports::Triggered(*target, groupType, "mix");
}

}  // namespace

TOVIK_COMPONENT(BoardTaps);

void BoardTaps::OnGameStart() {
  // These cells belong to the last board. If they stayed, the first tap of a new game would be
  // compared with them.
  lastTouchGroup.clear();
  levelScore.clear();
  noMeanStep = 0;
}

void BoardTaps::OnUpdate() {
  // A press that begins on something else never becomes a board tap, even if the finger is lifted
  // over the board.
  if (Input::Touch() == TouchPhase::Began) canStartRayCast = !Input::PressHit();
  if (Input::Touch() != TouchPhase::Ended) return;

  const Ref<Node> hit = Input::TopmostHit(Input::PointerPosition());
  // The flag is cleared by every release, whatever the outcome. The board gets the touch only if
  // nothing was hit at either end; otherwise a release over nothing, or over a node tagged
  // "Guide", goes to the tutorial.
  if (std::exchange(canStartRayCast, false) && !hit) {
    if (const Ref<Slot> slot = SlotAt(Input::PointerPosition())) OnTouchEnd(slot);
  } else if (!hit || hit->tag == "Guide") {
    onGuideTouch();
  }
}

Ref<Slot> BoardTaps::SlotAt(Vec2 screenPoint) const {
  const Ref<Slot> corner = LevelManager::GetSlot(0, 0);
  if (!corner) return {};
  // Measured from the centre of cell (0, 0), with cells 1 apart, so rounding finds the nearest
  // centre: an offset of (2.4, 0.6) is column 2, row 1.
  const Vec3 offset = corner->node->ToLocal(Camera::ScreenToWorld(screenPoint));
  return LevelManager::GetSlot(static_cast<int>(std::lround(offset.x)), static_cast<int>(std::lround(offset.y)));
}

void BoardTaps::OnTouchEnd(Ref<Slot> slot) {
  GameLevelScene& game = Game();
  CollectionManager& goals = *CollectionManager::Instance();
  // Set ahead of the early returns, so a tap that is turned down sets it too.
  PerLevel<JellyGrowth>().CanSpawn = true;
  if (game.moveCount < 1 || goals.CheckSuccess()) return FallManager::BlockMove("no moves");
  if (!slot || slot->IsEmpty()) return;

  const Slots group = LevelManager::GetGroupBySlot(slot);
  // Taps elsewhere on a moving board go on, so that the player need not wait for a distant column
  // to settle.
  if (FallManager::IsBusy() && GroupShapeIsFalling(group)) return game.Topic<EndOfTurn>().SetResolving(false);
  SendNotification(NOTICE_TOUCH_START);
  // The prop view takes the tap from here; no move is charged on this path.
  if (game.level->GetLevelState() == Const::LEVEL_STATE::PROP) return onPropTap(slot);

  BIClientLog::LEVEL_SLOT_CLICK(slot->X, slot->Y, slot->ShapeBit(), game.moveCount, goals.GetRemainGoal(),
                                game.currentScore, game.lvName, game.lvVersion);
  if (slot->IsDock()) return Refuse(*slot);
  // Boosters combine only on a board at rest.
  if (slot->IsNormalItem() && !group.empty() && FallManager::IsBusy()) return;

  game.level->SetPropState(false);
  LevelManager::currentTouchSlot = slot;
  lastTouchGroup = group;
  // A booster can be played alone, but a cube needs a group.
  if (slot->IsNormalItem() || !group.empty()) return MakeMove(slot, group);
  game.Topic<EndOfTurn>().SetResolving(false);
  Refuse(*slot);
}

void BoardTaps::MakeMove(Ref<Slot> slot, const Slots& group) {
  GameLevelScene& game = Game();
  // This comes before the move is charged, so its report and the topics still see the count from
  // before this move.
  SetTouchSuccessful();
  game.Topic<MoveCounter>().UpdateMoves(1, false);

  // A group of type `NONE` is simply cleared and leaves the turn in `Playing`. A booster, or a
  // group that will become one, holds it in `Resolving` and blocks input until the board has
  // finished.
  const bool makesWork = slot->IsNormalItem() || slot->shape->groupType != Const::GROUP_TYPE::NONE;
  game.Topic<EndOfTurn>().SetResolving(makesWork);
  if (!makesWork) return ClearCubes(group);
  FallManager::BlockMove("move");
  if (!slot->IsNormalItem()) return MergeCubes(slot, group);
  if (group.empty()) {
    BoosterReports::Triggered(*slot, slot->shape->typeBit, "use");
    LevelManager::TryUseShape(slot, {HitKind::TOUCH});
  } else if (Merge::MixItem(slot, group) != Const::ITEM_ROCKET) {
    onStrongMix();
  }
}

/// Whether the group lies where the last one's columns are still refilling.
bool BoardTaps::GroupShapeIsFalling(const Slots& group) const {
  // Besides meaning that nothing can be refilling, an empty group has no minimum or maximum to
  // take. For a last group over columns 2 to 4 with its lowest cell in row 3, a new group with a
  // cell at (3, 5) counts as falling; cells at (3, 3) and (5, 6) do not.
  if (lastTouchGroup.empty()) return false;
  const auto [left, right] = std::ranges::minmax(lastTouchGroup, {}, &Slot::X);
  const int lowest = std::ranges::min(lastTouchGroup, {}, &Slot::Y)->Y;
  return std::ranges::any_of(group, [from = left->X, to = right->X, lowest](Ref<Slot> cell) {
    return cell->X >= from && cell->X <= to && cell->Y > lowest;
  });
}

void BoardTaps::SetTouchSuccessful() {
  const GameLevelScene& game = Game();
  CollectionManager& goals = *CollectionManager::Instance();
  const std::string figure = goals.GetRemainGoalScore();
  // Stores the new figure and compares it with the old one in a single step, so two moves in a row
  // with the same remaining work add 1.
  if (std::exchange(levelScore, figure) == figure) ++noMeanStep;
  // The flag is cleared as it is read, so each report covers only what was collected since the
  // move before.
  BIClientLog::LEVEL_REALLY_MOVE(std::exchange(CollectionManager::HasCollect, false) ? "1" : "0", game.moveCount,
                                 goals.GetRemainGoal(), game.lvName, game.lvVersion);
  SendNotification(NOTICE_TOUCH_SUCCESSFUL);
  for (const Ref<LevelTopic> topic : game.Topics()) topic->OnTouchSuccessful();
}

void BoardTaps::SetPropState(bool state) {
  Level& level = *Game().level;
  // A hide still pending from the last time would otherwise close the view that is about to open.
  leavePropMode.Cancel();
  // A request to enter while the board is moving is treated as one to leave. The level is back to
  // normal at once, so the next tap is an ordinary one, and the view follows 0.2 s later.
  if (!state || FallManager::IsBusy()) {
    level.SetLevelState(Const::LEVEL_STATE::NORMAL);
    leavePropMode = After(kLeavePropModeDelay, [this] { ShowPropView(false); });
    return;
  }
  ShowPropView(true);
  SendNotification(NOTICE_PROPVIEW_TOP_ANI);
  level.SetLevelState(Const::LEVEL_STATE::PROP);
  level.SetPropState(true);
}

void BoardTaps::ShowPropView(bool shown) {
  Game().SetSceneLayer(shown ? RenderLayer::Top : RenderLayer::Default);
  Game().prop->Child(0)->SetActive(shown);
}

}  // namespace tovik
