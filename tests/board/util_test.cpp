#include "board/core/util.h"

#include <gtest/gtest.h>

namespace tovik {
namespace {

TEST(ItemBits, TheTypeDropsColourCountAndLockByRange) {
  const std::pair<int, int> cases[] = {
      {-1, -1},           {0x13, 0x13},       {0x110, 0x100},         {0x3123, 0x3000},       {0x9FFFF, 0x9F000},
      {0xA1234, 0xA0000}, {0x80300, 0x80000}, {0x1000020, 0x1000000}, {0x1000801, 0x1000800}, {0x1004103, 0x1004000}};
  for (const auto& [bit, type] : cases) EXPECT_EQ(Util::ShapeTypeByBit(bit), type) << std::hex << bit;
}

}  // namespace
}  // namespace tovik
