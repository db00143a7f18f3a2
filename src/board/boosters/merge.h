#pragma once

#include "board/core/slot.h"

namespace tovik {

/// The two ways in which a tapped group slides into the tapped cell. Both stop the falls and see to it that they
/// restart, whatever happens to the group on its way.
struct Merge {
  /// The cubes leave the booster that the tapped one's hint names.
  static void MixShape(Ref<Slot> target, Slots group);
  /// The two strongest boosters combine and the others only score. Returns the type bit of the strongest.
  static int MixItem(Ref<Slot> target, Slots group);
};

}  // namespace tovik
