#pragma once

#include "board/core/shape.h"

namespace tovik {

/// An item that acts when the hits of a move are over.
class AwakeItem : public Shape {
 protected:
  /// Call it first from an override.
  void Init(const ShapeSetup&) override {
    Listen(NOTICE_AWARE_SWITCH_STATE, [this] { UseFinished(); });
  }

  /// Falls may still be running, and it can come more than once in a move: compare `moveCount` with the moves left.
  virtual void UseFinished() = 0;
};

}  // namespace tovik
