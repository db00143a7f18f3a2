#include "engine/core/recycled.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace tovik {
namespace {

struct Block {
  unsigned char* bytes;
  size_t size;
  unsigned char mark;
};

/// Blocks of every size about the limits of their kinds, given back and taken again in other orders, never overlap:
/// each keeps the bytes written across all of it while the others are written.
TEST(Recycled, NeverHandsOutABlockThatIsInUseOrTooSmall) {
  std::vector<size_t> sizes;
  for (size_t size = 1; size <= 600; size += 7) sizes.push_back(size);
  std::vector<Block> live;
  unsigned char mark = 0;
  const auto take = [&](size_t size) {
    auto* bytes = static_cast<unsigned char*>(recycled::Take(size));
    std::memset(bytes, ++mark, size);
    live.push_back({bytes, size, mark});
  };
  for (int round = 0; round < 3; ++round) {
    for (const size_t size : sizes) take(size);
    // Every other block back, then take the sizes again from the largest.
    for (size_t i = 0; i < live.size(); i += 2) recycled::Give(live[i].bytes, live[i].size);
    std::erase_if(live, [&, i = size_t{0}](const Block&) mutable { return i++ % 2 == 0; });
    for (auto size = sizes.rbegin(); size != sizes.rend(); ++size) take(*size);
    for (const Block& block : live) {
      for (size_t i = 0; i < block.size; ++i) ASSERT_EQ(block.bytes[i], block.mark) << block.size << " byte " << i;
    }
  }
  for (const Block& block : live) recycled::Give(block.bytes, block.size);
}

}  // namespace
}  // namespace tovik
