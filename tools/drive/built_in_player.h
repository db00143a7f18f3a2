#pragma once

#include "engine/core/random.h"

namespace tovik {

/// Plays the running level as a fair casual player would: by real taps, without props unless a tutorial asks, judging
/// only what the screen shows and never looking ahead. The levels' move limits and stars come from its games.
class BuiltInPlayer {
 public:
  explicit BuiltInPlayer(uint64_t seed = 1) : whim(seed) {}

  /// Plays until the goals are met or the moves run out, and returns whether it won. Throws when the game stops
  /// answering, or leaves it nothing to tap.
  bool PlayToEnd();

 private:
  void MakeMove();

  Rng whim;
};

}  // namespace tovik
