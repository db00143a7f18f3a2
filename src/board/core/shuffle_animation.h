#pragma once

#include "board/core/slot.h"

namespace tovik {

/// The glide of a shuffled cube.
struct ShuffleAnimation {
  /// Gives `shape` to `targetSlot` at once, and lets its picture follow.
  static void ShuffleWith(Ref<Slot> targetSlot, Ref<Shape> shape);
};

}  // namespace tovik
