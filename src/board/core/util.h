#pragma once

#include "engine/core/callback.h"
#include "engine/scene/timer.h"
#include "rules/constants/const.h"

namespace tovik {

/// The fields of an item bit, the one integer that names what a cell holds:
///
///     bits 0-3    a count: layers, a direction or a look
///     bits 4-7    the lock over the item
///     bits 8-11   the colour of a cube or of a coloured item, or one of the small kinds
///     bits 12-    the larger kinds
struct Util {
  /// The kind alone, without colour, count and lock. Cubes keep their colour; a lock alone stays as it is.
  static constexpr int ShapeTypeByBit(int bit) {
    if (bit > 0x2001000) return bit & ~0xFFF;
    if (bit > 0x2000000) return bit & ~0xFF;
    if (bit >= 0x1001000) return bit & ~0xFFF;
    if (bit >= 0x1000000) return bit & ~0xFF;
    if (bit >= Const::ITEM_PLACE) return bit & ~0xFFFF;
    if (bit >= Const::ITEM) return bit & ~0xFFF;
    if (bit >= Const::SHAPE) return bit & ~0xFF;
    return bit;
  }

  static constexpr int ColorValByBit(int bit) { return bit & 0xF00; }
  /// 1 (yellow) to 6 (orange), or 0 for none.
  static constexpr int ColorNumberByBit(int bit) { return ColorValByBit(bit) >> 8; }
  static constexpr int ThickByBit(int bit) { return bit & 0xF; }
  /// The lock's field with the count.
  static constexpr int LockByBit(int bit) { return bit & Const::B_8; }
  /// Without the count.
  static constexpr int LockTypeByBit(int bit) { return bit & ~Const::B_4; }
  /// The lock alone, without its count; 0 for a hole or an empty cell.
  static constexpr int LockKindByBit(int bit) { return bit > 0 ? LockTypeByBit(LockByBit(bit)) : 0; }

  /// A rocket, bomb or disco ball.
  static constexpr bool BitIsNormalItem(int bit) {
    return bit >= Const::ITEM_ROCKET && bit <= (Const::ITEM_DISCO | Const::BALL_ORANGE);
  }
  static constexpr bool BitIsCube(int bit) { return bit >= Const::BALL_YELLOW && bit <= Const::BALL_ORANGE; }

  /// How an item's state code names a colour number: 16 for yellow, 32 for red and so on; 0 for none.
  static constexpr int ColorFlag(int colorNumber) { return colorNumber > 0 ? 8 << colorNumber : 0; }

  /// `current` moved towards `target` by at most `maxDelta`.
  static constexpr float MoveTowards(float current, float target, float maxDelta) {
    const float gap = target - current;
    if (gap <= maxDelta && -gap <= maxDelta) return target;
    return current + (gap > 0 ? maxDelta : -maxDelta);
  }

  /// Calls `action` once after `delaySeconds` of the board's clock, unless the level ends first.
  static Timer DelayFuc(Action action, float delaySeconds);
};

}  // namespace tovik
