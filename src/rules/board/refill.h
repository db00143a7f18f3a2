#pragma once

#include "board/core/slot.h"

namespace tovik {

/// Makes what enters the board from above.
struct Refill {
  /// The level's next item for the column of `cell`, or none. While the dream difficulty is open, a cube's colour is
  /// drawn again with a lean towards, or away from, the colours around the cell.
  static Ref<Shape> CreateCube(const Slot& cell);
};

}  // namespace tovik
