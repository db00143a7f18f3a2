/*
 * Shows a goal's icon and its remaining count, or a tick once the count is 0 or less. While the
 * tick is on, UpdateUI changes nothing; Reset takes it off again.
 */
#include "board/older/goal.h"

#include "board/core/shape.h"

namespace tovik::Script::GamePlay::Items {

void Goal::SetItemType(int goalType) {
  _itemType = goalType;
  goalSpr->SetSprite(GoalIconOf(goalType));
}

void Goal::SetCount(int value) {
  _count = value;
  UpdateUI();
}

void Goal::UpdateUI() {
  if (okSpr->IsActiveSelf()) return;
  numLabel->SetText(std::to_string(_count));
  numLabel->SetActive(_count > 0);
  okSpr->SetActive(_count <= 0);
}

void Goal::Reset() {
  SetActive(false);
  okSpr->SetActive(false);
  numLabel->SetText("");
  numLabel->SetActive(true);
}

}  // namespace tovik::Script::GamePlay::Items
