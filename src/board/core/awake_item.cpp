/*
 * Passes the board's switch notice on to `UseFinished` and tells repeated calls within a move
 * apart.
 */
#include "board/core/awake_item.h"

#include "framework/constants/notices/board.h"
#include "rules/board/level_manager.h"

namespace tovik {

void AwakeItem::Bind(Binder& bind) {
  Shape::Bind(bind);
  bind.Own(ani);
}

void AwakeItem::Init(const ShapeSetup&) {
  isHinder = true;
  Listen(NOTICE_AWARE_SWITCH_STATE, [this] { UseFinished(nullptr); });
}

bool AwakeItem::ClaimMove(int& last) {
  const int movesLeft = LevelManager::MovesLeft();
  // With `last` at 12 and 11 moves left it returns true, then false until the number changes.
  return std::exchange(last, movesLeft) != movesLeft;
}

}  // namespace tovik
