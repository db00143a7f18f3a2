/*
 * Ranks the level's open goals by priority, keeps the ranking between picks, and turns those still
 * open into one cell to aim at.
 */
#include "rules/board/goal_targets.h"

#include "rules/goals/collection_manager.h"
#include "rules/level/level.h"

namespace tovik {
namespace {

bool IsOpen(int goalType) { return CollectionManager::Instance()->GetGoalCount(goalType) > 0; }

}  // namespace

void GoalTargets::SortGoalList() {
  for (const LevelGoal& goal : LevelManager::CurrentLevel().GetGoalList()) {
    const Ref<Shape> item = IsOpen(goal.itemType) ? LevelManager::GetShapeByGoalType(goal.itemType) : nullptr;
    if (item) goalList.push_back({goal.itemType, item->tovikSkillPriority, item->tovikSkillWeight});
  }
  // Highest first, and equal priorities keep the level's goal order: 1, 3, 3 becomes 3, 3, 1 with
  // the 3s unswapped.
  std::ranges::stable_sort(goalList, std::greater(), &GoalData::priority);
}

Ref<Slot> GoalTargets::Pick() {
  // A ranking that came out empty is built again at the next pick.
  if (goalList.empty()) SortGoalList();
  std::vector<GoalData> candidates;
  // Goals may have closed since the ranking, whose order the copy keeps.
  std::ranges::copy_if(goalList, std::back_inserter(candidates), IsOpen, &GoalData::type);
  // The cell beneath a duck may be empty, a hole or off the board.
  const Ref<Slot> cell = LevelManager::GetTovikSkillSlot(candidates);
  return cell && !cell->IsEmpty() && !cell->IsWall() ? cell : LevelManager::GetRandomNormalCubeInMap();
}

}  // namespace tovik
