#pragma once

#include <utility>
#include <vector>

namespace tovik::LevelLink {

/// What items make: fish and soap make bubbles, the generators make balloons in each look.
inline constexpr std::pair<int, int> _linkBitMap[] = {{0x9001, 0x10},   {0x9002, 0x10},         {0xF000, 0x10},
                                                      {0xD000, 0x5000}, {0x100D000, 0x1005000}, {0x200D000, 0x2005000}};

/// Appends the bits of the items that the item `bit` makes, and of what those make in turn, so that their resources
/// are loaded with the level. The map has no cycle.
inline void GetLinkIDs(int bit, std::vector<int>& bits) {
  for (const auto& [maker, made] : _linkBitMap) {
    if (maker != bit) continue;
    bits.push_back(made);
    GetLinkIDs(made, bits);
  }
}

}  // namespace tovik::LevelLink
