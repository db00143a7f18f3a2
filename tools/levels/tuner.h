#pragma once

#include <string>

#include "tools/levels/level_id.h"

namespace tovik::levels {

inline constexpr int kFewestMoves = 15, kMostMoves = 45;

/// The move limit at which the built-in player would win this level as often as it should, guessed from a few games.
/// Above `kMostMoves` when no limit would do. `body` is the level's source without `moves` and `stars`.
int EstimateMoves(LevelId id, const std::string& body);

struct Tuning {
  int moves = 0;
  /// The `moves` and `stars` lines; empty when `moves` is above `kMostMoves`.
  std::string lines;
};

/// Sets the move limit and the stars from many games. The limit is at least `kFewestMoves`, even if `moves` is lower.
Tuning Tune(LevelId id, const std::string& body);

}  // namespace tovik::levels
