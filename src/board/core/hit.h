#pragma once

#include "board/core/util.h"
#include "engine/core/object.h"
#include "rules/constants/const.h"

namespace tovik {

class Slot;

using HitKind = Const::USE_TYPE;

/// One blow at a cell.
struct Hit {
  HitKind kind = HitKind::TOUCH;
  /// The item bit of what hits, such as the colour of a cleared group; 0 when there is none.
  int byBit = 0;
  /// Where it comes from, if anywhere.
  Ref<Slot> bySlot;

  /// From a cleared group beside the cell.
  bool IsNeighbor() const { return kind == HitKind::BE_HIT; }
  /// Of the group that a neighbour's hit comes from; 0 when it names none.
  int ColorNumber() const { return byBit > 0 ? Util::ColorNumberByBit(byBit) : 0; }
  /// From a booster or a prop.
  bool IsBlast() const { return kind == HitKind::ITEM || kind == HitKind::PROP; }
};

}  // namespace tovik
