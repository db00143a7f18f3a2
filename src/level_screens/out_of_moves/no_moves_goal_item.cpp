#include "level_screens/out_of_moves/no_moves_goal_item.h"

#include "board/core/shape.h"
#include "framework/framework.h"
#include "rules/goals/collection_manager.h"
#include "rules/level/level_goal.h"

namespace tovik {
namespace {

struct Progress {
  int collected, total;
};

/// Bubbles and jelly multiply, so their totals are not the level's.
Progress ProgressOf(const LevelGoal& goal, int remaining) {
  if (goal.itemType == GoalTypeOf("Bubble") && goal.count == 0) {
    return {CollectionManager::eliminateBubbleCount, CollectionManager::eliminateBubbleCount + remaining};
  }
  if (goal.itemType == GoalTypeOf("Jelly")) {
    const int removed = goal.count + CollectionManager::eliminateJellyCount;
    return remaining != 0 ? Progress{0, remaining} : Progress{removed, removed};
  }
  return {goal.count - remaining, goal.count};
}

}  // namespace

TOVIK_COMPONENT(NoMovesGoalItem);

void NoMovesGoalItem::Bind(Binder& bind) {
  bind("goalSpr", goalSpr);
  bind("numLabel", numLabel);
  bind("ok_image", okImage);
  bind("no_image", noImage);
}

void NoMovesGoalItem::Show(const LevelGoal& goal) {
  SetActive(true);
  if (!Const::GOAL_TYPE.contains(goal.itemName)) return;
  if (Const::GOAL_RES.contains(goal.itemName)) {
    goalSpr->SetSprite(GetSkinLocation() + Const::GOAL_RES.at(goal.itemName));
    goalSpr->SetActive(true);
  }
  const int remaining = CollectionManager::Instance()->GetGoalCount(goal.itemType);
  const auto [collected, total] = ProgressOf(goal, remaining);
  okImage->SetActive(remaining == 0);
  noImage->SetActive(remaining != 0);
  numLabel->SetText(remaining == 0
                        ? fmt::format("<color=#4E1D0F>{}/{}</color>", collected, total)
                        : fmt::format("<color=#B6250D>{}</color><color=#4E1D0F>/{}</color>", collected, total));
}

}  // namespace tovik
