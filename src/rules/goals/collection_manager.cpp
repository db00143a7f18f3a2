#include "rules/goals/collection_manager.h"

#include "rules/board/level_manager.h"
#include "rules/level/level.h"

namespace tovik {

TOVIK_COMPONENT(CollectionManager);

void CollectionManager::OnFirstFrame() {
  for (const LevelGoal& goal : LevelManager::CurrentLevel().GetGoalList()) remaining[goal.itemType] = goal.count;
}

void CollectionManager::Collect(Ref<Shape> shape, bool) {
  const auto goal = remaining.find(shape->GetGoalType());
  if (goal == remaining.end() || goal->second <= 0) return;
  --goal->second;
  HasCollect = true;
  if (IsComplete() && !std::exchange(collectComplete, true)) SendNotification(NOTICE_GOAL_COMPLETE);
}

void CollectionManager::IncreaseGoal(int goalType) {
  if (remaining.contains(goalType)) ++remaining[goalType];
}

bool CollectionManager::IsComplete() const {
  return std::ranges::all_of(remaining, [](const auto& goal) { return goal.second <= 0; });
}

}  // namespace tovik
