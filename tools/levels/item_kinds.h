#pragma once

#include <span>
#include <string_view>

namespace tovik::levels {

/// How a kind takes its place in a layout.
enum class Placement {
  /// One in each cell of its zone.
  Fill,
  /// The same, but never thinned to a pattern, because touching cells form one thing.
  Solid,
  /// A lock over the cubes of its zone.
  Cover,
  /// Blocks of 2 by 2 in its zone.
  Giant,
  /// At the top, to be brought down.
  Top,
  GiantTop,
  /// At the foot of columns, because it stays for good and nothing falls past it.
  Foot,
  Blaster,
  Wall,
};

struct ItemKind {
  /// The level that introduces it, which is written by hand.
  int firstLevel;
  /// Its cell tokens, which take turns in a pattern; "C" stands for a colour of the level.
  std::string_view tokens;
  /// Without "goal"; empty for a helper.
  std::string_view goal;
  Placement placement;
  /// The most that a level of ordinary size has.
  int most;
  /// What each adds to the goal.
  int goalEach = 1;
  /// More of it may drop in.
  bool drops = false;
};

/// In the order in which the player meets them.
std::span<const ItemKind> ItemKinds();

}  // namespace tovik::levels
