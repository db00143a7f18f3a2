/*
 * Pins down how an item code is split into type, lock and count, with codes at the edges of the
 * ranges where the rule changes. It also covers the helper that moves a number towards a target by
 * a limited step.
 */
#include "board/core/util.h"

#include <gtest/gtest.h>

namespace tovik {
namespace {

TEST(ItemBits, TheTypeDropsColourCountAndLockByRange) {
  // The range decides how many low hex digits are dropped: none for 0x13, two for 0x1FF, three for
  // 0x3123 and four for 0xA1234. Neighbouring ranges differ too, as 0x2000123 loses two digits and
  // 0x2001234 three.
  const std::pair<int, int> cases[] = {{-1, -1},
                                       {0, 0},
                                       {0x13, 0x13},
                                       {0x110, 0x100},
                                       {0x1FF, 0x100},
                                       {0x3123, 0x3000},
                                       {0x5103, 0x5000},
                                       {0x9FFFF, 0x9F000},
                                       {0xA0000, 0xA0000},
                                       {0xA1234, 0xA0000},
                                       {0x80300, 0x80000},
                                       {0x1000020, 0x1000000},
                                       {0x1000800, 0x1000800},
                                       {0x1000801, 0x1000800},
                                       {0x1004103, 0x1004000},
                                       {0x2000123, 0x2000100},
                                       {0x2001001, 0x2001000},
                                       {0x2001234, 0x2001000}};
  for (const auto& [bit, type] : cases) EXPECT_EQ(Util::ShapeTypeByBit(bit), type) << std::hex << bit;
}

TEST(ItemBits, CubesAndBoostersEndAtOrange) {
  struct Case {
    int bit;
    bool cube, booster;
  };
  // Both ranges include their ends, 0x100 to 0x600 and 0x1000 to 0x3600, and a code just one above
  // either end belongs to neither.
  const Case cases[] = {{0xFF, false, false},  {0x100, true, false},   {0x600, true, false},
                        {0x601, false, false}, {0xFFF, false, false},  {0x1000, false, true},
                        {0x3600, false, true}, {0x3601, false, false}, {0x4000, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(Util::BitIsCube(c.bit), c.cube) << std::hex << c.bit;
    EXPECT_EQ(Util::BitIsNormalItem(c.bit), c.booster) << std::hex << c.bit;
  }
}

TEST(ItemBits, TheLockFieldsKeepOrDropTheCount) {
  struct Case {
    int bit, lock, lockType, lockKind;
  };
  // For 0x4123 the lock is the low byte 0x23, the type clears the last digit to 0x4120, and the
  // kind keeps just 0x20. The code -1 marks an empty cell, so its kind is 0, although its bits
  // alone would give 0xF0.
  const Case cases[] = {{0x13, 0x13, 0x10, 0x10},
                        {0x110, 0x10, 0x110, 0x10},
                        {0x4123, 0x23, 0x4120, 0x20},
                        {0x600, 0x00, 0x600, 0x00},
                        {-1, 0xFF, -16, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Util::LockByBit(c.bit), c.lock) << std::hex << c.bit;
    EXPECT_EQ(Util::LockTypeByBit(c.bit), c.lockType) << std::hex << c.bit;
    EXPECT_EQ(Util::LockKindByBit(c.bit), c.lockKind) << std::hex << c.bit;
  }
}

TEST(ItemBits, MoveTowardsStopsAtTheTarget) {
  const struct {
    // A step longer than the distance left lands on the target in both directions: 9 towards 10 by
    // 3 gives 10, and 1 towards 0 by 4 gives 0.
    float current, target, maxDelta, result;
  } cases[] = {{0, 10, 3, 3}, {9, 10, 3, 10}, {10, 0, 4, 6}, {1, 0, 4, 0}, {5, 5, 0, 5}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Util::MoveTowards(c.current, c.target, c.maxDelta), c.result);
}

}  // namespace
}  // namespace tovik
