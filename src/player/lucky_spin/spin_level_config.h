#pragma once

#include <vector>

#include "engine/core/json.h"
#include "framework/constants/reward_codes.h"

namespace tovik {

/// How one kind of wheel is tuned for one level.
struct SpinLevelConfig {
  /// Takes the level's entries of the two tables; either may be none.
  static SpinLevelConfig FromJson(KvConst::LuckySpinType type, const Json& tuning, const Json& guaranteed);

  /// The player's level that both kinds' tunings were last loaded for.
  static inline int nowLevel = 0;

  /// The chance that the spin after so many continues gives moves.
  float MovesChance(int continues) const;

  /// The kind of wheel that it tunes.
  KvConst::LuckySpinType type = KvConst::LuckySpinType::none;
  /// The continue, counted from 1, from which moves can be won.
  int startTimes = 0;
  float startRate = 0, addRate = 0, maxRate = 0;
  /// The moves on offer. Empty when the level has no usable entry.
  std::vector<int> stepsArray;
  /// By continue from "1": counts by prop id.
  Json defaultReward;
  /// Spins allowed until a level is won.
  int maxTimes = 0;
};

}  // namespace tovik
