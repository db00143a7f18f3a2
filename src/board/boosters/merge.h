#pragma once

#include "board/core/slot.h"

namespace tovik {

/// The level scene's share of the two ways in which a tapped group slides into the tapped cell: it stops the falls,
/// orders the group and hands it to the cells (`Slot::MixShape`, `Slot::MixItem`), which see to it that the falls
/// restart whatever happens to the group on its way.
struct Merge {
  /// The cubes leave the booster that the tapped one's hint names.
  static void MixShape(Ref<Slot> target, Slots group);
  /// The two strongest boosters combine and the others only score. Returns the type bit of the strongest.
  static int MixItem(Ref<Slot> target, Slots group);
};

}  // namespace tovik
