/*
 * Picks cells and items from the whole board: random targets for effects, the cells that serve a
 * goal, and the place where a throw should land. The random cell picks go through Choose, which
 * marks its result so that the next pick passes it over. GetTovikSlot joins the parts: it draws a
 * goal by priority and weight, lists that goal's cells, takes the most wanted one, and falls back
 * on a random cube when no goal is left.
 */
#include "board/core/collect_item.h"
#include "engine/core/log.h"
#include "rules/board/level_manager.h"
#include "rules/level/level.h"

namespace tovik {
namespace {

template <class Test>
Ref<Slot> Choose(Test test) {
  Slots candidates;
  for (const Ref<Slot> cell : LevelManager::slots) {
    if (!cell->isChoose && test(cell)) candidates.push_back(cell);
  }
  if (candidates.empty()) return {};
  const Ref<Slot> chosen = Random().Pick(candidates);
  chosen->isChoose = true;
  return chosen;
}

bool HasGoal(const Slot& cell) { return cell.shape && cell.shape->GetGoalType() != 0; }
bool ItemMakes(const Slot& cell, int goalType) { return HasGoal(cell) && cell.shape->GetCreateGoalType() == goalType; }
bool LockIs(const Slot& cell, int goalType) { return cell.lockNode && cell.lockNode->GetGoalType() == goalType; }
bool HasDockedLock(const Slot& cell) { return cell.lockNode && cell.lockNode->_isDock; }

/// One of the goals that share the first one's priority. The first has one unit more than its weight, the last one
/// less.
size_t DrawGoal(const std::vector<GoalData>& goals) {
  std::vector<size_t> candidates;
  int total = 0;
  for (size_t i = 0; i < goals.size(); ++i) {
    if (goals[i].priority != goals.front().priority) continue;
    candidates.push_back(i);
    total += goals[i].weight;
  }
  if (candidates.size() < 2) return 0;
  // With weights 3 and 2 the draw is 0 to 4. Going backwards, the total drops to 3, so only 4
  // takes the last goal; it then drops to 0, so 1 to 3 take the first, and 0 falls through to the
  // first as well.
  const int draw = Random().Int(total);
  for (auto i = candidates.rbegin(); i != candidates.rend(); ++i) {
    if ((total -= goals[*i].weight) < draw) return *i;
  }
  return 0;
}

Ref<Slot> MostWanted(Slots cells) {
  // max returns the first of equals, so the random starting point keeps ties from always going to
  // the lowest cell index. The list must not be empty.
  std::ranges::rotate(cells, cells.begin() + Random().Int(static_cast<int>(cells.size())));
  return std::ranges::max(cells, {}, [](Ref<Slot> cell) { return cell->shape->tovikSkillPrioritySelf; });
}

}  // namespace

Ref<Slot> LevelManager::GetRandomNormalCubeInMap(bool isFirstNormal) {
  // Two passes over the board: the preferred kind first, and the other kind only if that pass
  // found nothing.
  for (const bool plain : {isFirstNormal, !isFirstNormal}) {
    const Ref<Slot> chosen = Choose([&](Ref<Slot> cell) {
      return cell->IsBall() && !cell->isCovered && (cell->shape->groupType == Const::GROUP_TYPE::NONE) == plain;
    });
    if (chosen) return chosen;
  }
  return {};
}

Ref<Slot> LevelManager::GetRandomBalloonPosInMap() {
  return Choose([](Ref<Slot> cell) { return cell->IsEmpty() || (cell->IsBall() && cell != currentTouchSlot); });
}

Ref<Slot> LevelManager::GetRandomNoBubblePosInMap() { return Choose(CanAddBubble); }

bool LevelManager::CanAddBubble(Ref<Slot> slot) {
  return !slot->lockUsing && !slot->lockNode && (slot->IsEmpty() || slot->shape->canAddBubble);
}

std::optional<std::pair<Ref<Slot>, Ref<Slot>>> LevelManager::GetJellySpreadSlot() {
  std::vector<std::pair<Ref<Slot>, Ref<Slot>>> candidates;
  for (const Ref<Slot> jelly : slots) {
    if (jelly->ShapeBit() != Const::BALL_JELLY || HasDockedLock(*jelly)) continue;
    for (const Ref<Slot> cell : GetNeighborSlots(jelly)) {
      const bool yields = cell->IsEmpty() || cell->shape->CanBeCapturedByJelly();
      // Pairs are collected, not cells: a cell that touches two jellies is listed twice and is
      // twice as likely to be drawn.
      if (yields && !cell->IsDock() && !HasDockedLock(*cell)) candidates.emplace_back(jelly, cell);
    }
  }
  if (candidates.empty()) return {};
  return Random().Pick(candidates);
}

Slots LevelManager::GetSlotsByGoalType(int goalType) {
  Slots found;
  for (const Ref<Slot> cell : slots) {
    // A lock counts only over an item that has a goal type itself. So every cell returned has a
    // shape, which MostWanted reads without a test.
    if (ItemMakes(*cell, goalType) || (HasGoal(*cell) && LockIs(*cell, goalType))) found.push_back(cell);
  }
  return found;
}

Ref<Shape> LevelManager::GetShapeByGoalType(int goalType) {
  for (const Ref<Slot> cell : slots) {
    if (ItemMakes(*cell, goalType)) return cell->shape;
    // Here a lock counts whatever lies under it, unlike in GetSlotsByGoalType.
    if (LockIs(*cell, goalType)) return cell->lockNode;
  }
  return {};
}

const LevelGoal* LevelManager::GetGoalByType(int goalType) {
  const std::vector<LevelGoal>& goals = CurrentLevel().GetGoalList();
  const auto found = std::ranges::find(goals, goalType, &LevelGoal::itemType);
  return found == goals.end() ? nullptr : &*found;
}

std::vector<Ref<Shape>> LevelManager::GetAllItemsInMap() {
  std::vector<Ref<Shape>> boosters;
  for (const Ref<Slot> cell : slots) {
    if (cell->IsNormalItem()) boosters.push_back(cell->shape);
  }
  return boosters;
}

Ref<Slot> LevelManager::GetTovikSkillSlot(std::vector<GoalData>& goalDatas) { return GetTovikSlot(goalDatas); }

Ref<Slot> LevelManager::GetTovikSlot(std::vector<GoalData>& goalDatas) {
  // Each pass either returns or erases one goal, so the loop ends. Erasing acts on the caller's
  // list.
  while (!goalDatas.empty()) {
    const auto drawn = goalDatas.begin() + DrawGoal(goalDatas);
    const int goalType = drawn->type;
    const Slots cells = GetSlotsByGoalType(goalType);
    if (cells.empty()) {
      DevLog::Write(fmt::format("GetTovikSlot: no cell holds goal {}", goalType));
      goalDatas.erase(drawn);
      continue;
    }

    const Ref<Slot> target = MostWanted(cells);
    if (std::ranges::count(Const::CollectFallDownItem, goalType) > 0)
      return GetSlotWithDirection(target, Direction::Down);
    const Ref<CollectItem> collector = target->lockNode.As<CollectItem>();
    if (!collector) return target;
    // A collector is helped by hitting cubes of the colour it matches, not the collector itself: a
    // MatchType of 2 looks for the goal type two above that of SolidColor1.
    const Slots fodder = GetSlotsByGoalType(GoalTypeOf("SolidColor1") + collector->MatchType);
    if (!fodder.empty()) return Random().Pick(fodder);
    goalDatas.erase(drawn);
  }
  return GetRandomNormalCubeInMap(true);
}

}  // namespace tovik
