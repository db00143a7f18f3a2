/*
 * Sets up and clears the static state of the running board, answers questions about the turn's
 * phase and passes hits on to the cells. A side blow gathers the neighbours of what was cleared
 * and sends those that qualify to TryUseShape, which refuses or applies the hit and reports the
 * points by notification. The phase is read from LevelPlay::running, so with no level running
 * neither IsFinish nor IsWin holds.
 */
#include "rules/board/level_manager.h"

#include "board/core/per_level.h"
#include "framework/constants/notices/board.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_play.h"
#include "rules/goals/collection_manager.h"
#include "rules/level/level_loader.h"

namespace tovik {

void LevelManager::Init(Slots cells) {
  Clear();
  gridWidth = CurrentLevel().GetWidth();
  gridHeight = CurrentLevel().GetHeight();
  slots = std::move(cells);
  ++LevelRunNumber();
}

void LevelManager::Clear() {
  slots.clear();
  ForgetGroups();
  currentTouchSlot = nullptr;
  lockedSlots.clear();
  _canShuffle = false;
  _isInShuffle.Release();
}

bool LevelManager::IsFinish() { return LevelPlay::running && LevelPlay::running->Phase() == TurnPhase::Skipped; }

bool LevelManager::IsWin() {
  if (!LevelPlay::running) return false;
  const TurnPhase phase = LevelPlay::running->Phase();
  // Won does not count yet: the answer turns true only with Bonus.
  return phase == TurnPhase::Bonus || phase == TurnPhase::Skipped || phase == TurnPhase::Recorded;
}

Level& LevelManager::CurrentLevel() { return LevelLoader::level; }

int LevelManager::MovesLeft() { return CurrentLevel().GetCurrentMoves(); }

bool LevelManager::IsGameFinsh() {
  return CollectionManager::Instance()->CheckSuccess() || CurrentLevel().GetMoveCount() < 1;
}

Timer LevelManager::After(float seconds, Action action) { return FallManager::ForBoard(seconds, std::move(action)); }

bool LevelManager::TryUseShape(Ref<Slot> slot, const Hit& hit) {
  if (!slot) return false;
  if (slot->IsEmpty() || IsFinish()) {
    if (slot->lockNode && hit.IsBlast()) slot->lockNode->ShakeWithEmpty();
    return false;
  }
  slot->shape->lastFrameCount = Clock::Frame();
  // Read before the hit, so that the points are those of the item as it stood, whatever UseShape
  // leaves in the cell.
  const int score = slot->shape->GetScore();
  if (slot->UseShape(hit)) AddScore(score);
  return true;
}

void LevelManager::BreakAround(const Slots& group) {
  lockedSlots.clear();
  if (group.empty()) return;
  for (const Ref<Slot> member : group) std::ranges::move(GetNeighborSlots(member), std::back_inserter(lockedSlots));
  const Hit blow{HitKind::BE_HIT, group.front()->ShapeBit()};
  // Walks a copy, because lockedSlots is shared: a hit that led to another BreakAround would
  // reassign the list in the middle of the loop.
  for (const Ref<Slot> neighbor : Slots(lockedSlots)) {
    if (std::ranges::find(group, neighbor) != group.end()) continue;
    if (!neighbor->IsNormalItem() || neighbor->IsDock()) TryUseShape(neighbor, blow);
  }
}

void LevelManager::BreakAround(Ref<Slot> groupSlot) {
  lockedSlots = GetNeighborSlots(groupSlot);
  const Hit blow{HitKind::BE_HIT, groupSlot->ShapeBit()};
  for (const Ref<Slot> neighbor : Slots(lockedSlots)) {
    if (!neighbor->IsNormalItem() || neighbor->IsDock()) TryUseShape(neighbor, blow);
  }
}

void LevelManager::AddScore(int points) { SendNotification(NOTICE_ADD_SCORE, points); }

}  // namespace tovik
