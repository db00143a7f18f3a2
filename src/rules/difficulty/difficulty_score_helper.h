#pragma once

#include "engine/core/json.h"

namespace tovik {

/// The player's difficulty score. It rises with failures, with hours without a win and after a long absence, and a win
/// clears it. The higher it is, the more the colours are dealt in the player's favour.
class DifficultyScoreHelper {
 public:
  /// When a main level is entered from a start window: updates the score and sets `Const::DIFFLEVEL`.
  static void OnGameStart();
  /// Adds the points of this start, for failures, for time without a win and for a long absence, reports them and sets
  /// `Const::DIFFLEVEL`.
  static void SetDifficultScore();
  static void OnGameSuccess();
  /// From 0 to 6.
  static int GetDifficulty();
  /// Whether `DiffManager` applies to this game.
  static bool CheckCanUseDiff();
  /// Whether `FallDiffBoosterScoreManager` does.
  static bool CheckCanUseDreamDiff();
  /// Gives these points, one entry each, at the first starts of the current level and those after it.
  static void SetStartRecurUser(const Json& scores);
};

}  // namespace tovik
