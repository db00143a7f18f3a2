#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/levels/item_kinds.h"
#include "tools/levels/motif.h"

namespace tovik::levels {

/// All that decides a level but its moves and stars.
struct Recipe {
  const Motif* motif = nullptr;
  /// The first takes the layout's zone A, the second zone B; a third finds a place outside them.
  std::vector<const ItemKind*> kinds;
  int colorCount = 4;
  /// Scales the numbers of items and the goals; 1 is ordinary.
  float size = 1;
  bool hasCubeGoal = false;
  uint64_t seed = 0;
};

/// The level's lines without `level`, `moves` and `stars`; none when a kind finds no place in the layout.
std::optional<std::string> Compose(const Recipe& recipe);

}  // namespace tovik::levels
