#pragma once

#include "board/core/slot.h"

namespace tovik {

/// A blocker that acts when the hits of a move are over. Its root has an animator.
class AwakeItem : public Shape {
 protected:
  void Bind(Binder& bind) override;
  /// Call it first from an override. It has `UseFinished` called at the end of every move.
  void Init(const ShapeSetup& setup) override;

  /// The end of a move calls it without a cell. Falls may still be running, and it can come more than once in a move:
  /// see `ClaimMove`.
  virtual void UseFinished(Ref<Slot> cell) = 0;
  /// Notes the moves left in `last`. False when it held that number already.
  static bool ClaimMove(int& last);

  Ref<Animator> ani;
};

}  // namespace tovik
