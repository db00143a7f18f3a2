/*
 * Shows one goal's picture and its progress, with a tick once nothing remains and a cross until
 * then. The remaining number comes from the collection manager, while the total is given by the
 * caller.
 */
#include "level_screens/out_of_moves/no_moves_goal_item.h"

#include "board/core/shape.h"
#include "framework/framework.h"
#include "rules/goals/collection_manager.h"

namespace tovik {
namespace {

struct Progress {
  int collected, total;
};

/// Bubbles and jelly multiply, so their totals are not the level's.
Progress ProgressOf(int type, int total, int remaining) {
  // A total of 0 means the level set none, so it is built from what has happened: 12 popped and 3
  // left give 12/15.
  if (type == GoalTypeOf("Bubble") && total == 0) {
    return {CollectionManager::eliminateBubbleCount, CollectionManager::eliminateBubbleCount + remaining};
  }
  if (type == GoalTypeOf("Jelly")) {
    // With a total of 20 and a count of 5, a finished goal reads 25/25; while 4 remain it reads
    // 0/4.
    const int removed = total + CollectionManager::eliminateJellyCount;
    return remaining != 0 ? Progress{0, remaining} : Progress{removed, removed};
  }
  // A total of 30 with 12 remaining gives 18/30.
  return {total - remaining, total};
}

}  // namespace

TOVIK_COMPONENT(NoMovesGoalItem);

void NoMovesGoalItem::Bind(Binder& bind) {
  bind("goalSpr", goalSpr);
  bind("numLabel", numLabel);
  bind("ok_image", okImage);
  bind("no_image", noImage);
}

void NoMovesGoalItem::Reset() {
  SetActive(false);
  numLabel->SetText("");
  // The label stays active inside the hidden item, so activating the item is enough to show both.
  numLabel->SetActive(true);
}

void NoMovesGoalItem::SetItemType(const std::string& goalName) {
  const auto type = Const::GOAL_TYPE.find(goalName);
  if (type == Const::GOAL_TYPE.end()) return;
  itemType = type->second;
  const auto picture = Const::GOAL_RES.find(goalName);
  if (picture == Const::GOAL_RES.end()) return;
  goalSpr->SetSprite(GetSkinLocation() + picture->second);
  goalSpr->SetNativeSize();
  goalSpr->SetActive(true);
}

void NoMovesGoalItem::SetCount(int total, const std::string& goalName) {
  // Stored even for an unknown name, which leaves the label and marks as they were.
  count = total;
  const auto type = Const::GOAL_TYPE.find(goalName);
  if (type == Const::GOAL_TYPE.end()) return;
  itemType = type->second;
  const int remaining = CollectionManager::Instance()->GetGoalCount(itemType);
  const auto [collected, all] = ProgressOf(itemType, count, remaining);
  okImage->SetActive(remaining == 0);
  noImage->SetActive(remaining != 0);
  numLabel->SetText(remaining == 0
                        ? fmt::format("<color=#4E1D0F>{}/{}</color>", collected, all)
                        : fmt::format("<color=#B6250D>{}</color><color=#4E1D0F>/{}</color>", collected, all));
}

}  // namespace tovik
