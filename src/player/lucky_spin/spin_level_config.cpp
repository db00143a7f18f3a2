/*
 * Builds a level's tuning from its table entries and works out the chance of moves from it.
 */
#include "player/lucky_spin/spin_level_config.h"

#include "engine/core/strings.h"

namespace tovik {
namespace {

std::vector<int> ParseSteps(const std::string& text) {
  constexpr int kMostMoves = 999;
  std::vector<int> steps;
  for (const std::string_view piece : Split(text, ",")) {
    const int64_t moves = ToInteger(piece).value_or(0);
    // One bad piece discards the whole list: "3,x,5" or "3,1000" gives no steps, and the wheel is
    // then not offered.
    if (moves < 1 || moves > kMostMoves) return {};
    steps.push_back(static_cast<int>(moves));
  }
  return steps;
}

}  // namespace

SpinLevelConfig SpinLevelConfig::FromJson(KvConst::LuckySpinType type, const Json& tuning, const Json& guaranteed) {
  return {.type = type,
          .startTimes = tuning.GetInt("startTimes"),
          .startRate = tuning.GetFloat("startRate"),
          .addRate = tuning.GetFloat("addRate"),
          .maxRate = tuning.GetFloat("maxRate"),
          .stepsArray = ParseSteps(tuning.GetString("steps")),
          .defaultReward = guaranteed,
          .maxTimes = tuning.GetInt("maxTimes")};
}

// With startTimes 2, startRate 0.2, addRate 0.1 and maxRate 0.5, no continue gives 0, one 0.2, two
// 0.3, and four or more 0.5.
float SpinLevelConfig::MovesChance(int continues) const {
  if (continues + 1 < startTimes) return 0;
  const float chance = startRate + addRate * (continues + 1.0f - startTimes);
  return chance < startRate ? startRate : std::min(chance, maxRate);
}

}  // namespace tovik
