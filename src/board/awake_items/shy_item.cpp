/*
 * Keeps the open state, and delays closing by one move.
 */
#include "board/awake_items/shy_item.h"

namespace tovik {

void ShyItem::Init(const ShapeSetup& setup) {
  AwakeItem::Init(setup);
  score = 500;
  isOpen = canClose = false;
  wokenAt = 0;
}

bool ShyItem::Use(const Hit& hit) {
  if (!Accepts(hit)) return false;
  if (isOpen) return Shape::Use(hit);
  isOpen = true;
  // A prop is used between moves.
  canClose = hit.kind == HitKind::PROP;
  OnOpened();
  return false;
}

void ShyItem::UseFinished(Ref<Slot>) {
  // The first end after a group's hit only sets `canClose`; the second may close it. ClaimMove
  // comes first, so a refused claim leaves the flag alone.
  if (!isOpen || !ClaimMove(wokenAt) || !std::exchange(canClose, true) || !MayClose()) return;
  isOpen = false;
  OnClosed();
}

}  // namespace tovik
