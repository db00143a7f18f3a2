#pragma once

#include <string_view>
#include <vector>

#include "framework/constants/code_types.h"
#include "player/props/prop_info.h"

namespace tovik {

/// What the chests hold; the format is in docs/chests.md. The tables start as the configuration "ChestConfig" and can
/// be replaced by the server. Whatever is stored or sent, a roll gives at most `kMaxRewards` rewards of sane amounts.
class ChestHelper {
 public:
  static constexpr char keyData[] = "ChestHelperData", keyVersion[] = "ChestHelperVersion";
  static constexpr int kMaxRewards = 9;

  /// A fresh copy.
  static Json GetConfig();
  /// One reward for each slot of that kind that has anything to give.
  static std::vector<PropInfo> GetChestReward(KvConst::PROP_FROM kind);
  /// The candidates under the smallest bound above the level; none if no band fits.
  static Json GetFitLevelReward(const Json& slot, int level);
  /// Drawn by weight, but never lives for a player whose inbox is full. None if that leaves nothing.
  static Json GetRandomReward(const Json& candidates);
  /// Reads an object of prop ids and counts, passing over what is no valid reward.
  static std::vector<PropInfo> GetServiceChestReward(const Json& config);

  /// Asks for the tables, once in a run, unless those of this version are stored.
  static void CheckChestConfigVersion(std::string_view version);
};

}  // namespace tovik
