#pragma once

#include "engine/core/json.h"
#include "tools/levels/level_id.h"

namespace tovik::levels {

/// One game of the built-in player on the real level scene, offline and with the dynamic difficulty at 0.
struct Trial {
  enum class Until { Decided, Scored };

  /// Starts the game's services and fills their caches. Once, before any trial and before forking.
  static void Prepare();
  /// Opens the level and leaves it at its first move.
  static void Open(LevelId id, const Json& document, uint64_t seed);
  /// Throws when the game gets stuck or records an error.
  static Trial Play(LevelId id, const Json& document, uint64_t seed, Until until = Until::Decided);

  bool won = false;
  int moves = 0;
  /// With the bonus for the moves left only `Until::Scored`.
  int score = 0;
};

}  // namespace tovik::levels
