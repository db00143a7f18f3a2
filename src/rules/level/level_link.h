#pragma once

#include <utility>
#include <vector>

namespace tovik::LevelLink {

/// Appends the bits of the items that the item `bit` makes, so that their resources are loaded with the level.
inline void GetLinkIDs(int bit, std::vector<int>& bits) {
  // Fish and soap make bubbles; the generators make balloons in each look. Nothing that is made makes more.
  constexpr std::pair<int, int> kLinks[] = {{0x9001, 0x10},   {0x9002, 0x10},         {0xF000, 0x10},
                                            {0xD000, 0x5000}, {0x100D000, 0x1005000}, {0x200D000, 0x2005000}};
  for (const auto& [maker, made] : kLinks) {
    if (maker == bit) bits.push_back(made);
  }
}

}  // namespace tovik::LevelLink
