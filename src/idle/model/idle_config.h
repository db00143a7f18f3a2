#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"

namespace tovik {

/// The tuning of the idle builder. The tables are indexed by level - 1, and a cost is that of leaving the level.
struct IdleConfig {
  /// This tuning with the keys of an "idle_config" block laid over it. Throws if the result would be unusable.
  IdleConfig With(const Json& block) const;

  bool IsOpen = false;
  int StartLevel = 0, InitCoin = 0;

  std::vector<int> SpeedUpgradeCost, WorkerUpgradeCost, BenifitUpgradeCost;
  /// A divisor: the smaller, the faster.
  std::vector<float> SpeedValue;
  std::vector<int> WorkerValue, BenifitValue;
  int MaxSpeedLevel = 0, MaxWorkerLevel = 0, MaxBenifitLevel = 0;

  /// The seconds in which the chest fills.
  float LevelUpInterval = 0;
  /// What the production per second is multiplied by for a chest, a won level and a second away.
  float LeveUpRate = 0, PassLevelRate = 0, OffSceneRate = 0;

  /// The multipliers for watching an advertisement, and how many may be watched in a day.
  float LevelUpAdPlus = 0, PassLevelAdPlus = 0, OffSceneAdPlus = 0;
  int LevelUpAdCount = 0, OffSceneAdCount = 0;
  /// Chests a day.
  int LevelUpCount = 0;
  /// Which won main levels pay coins, and every how many stages of the master match do.
  std::vector<int> PassLevelLevelIds;
  int MasterLevelSpace = 0;

  int SpeedBuffIconDuration = 0, SpeedBuffIconInterval = 0, SpeedBuffDuration = 0;
  float SpeedBuffValue = 0;
  int SpeedBuffCount = 0, SpeedBuffCost = 0;

  int DiamondPassLevelNum = 0, DiamondPassLevelInterval = 0;
  /// Diamonds for a hall coin, and idle coins for a diamond.
  float DiamondCoinRate = 0;
  int CoinExchangeRate = 0;
  int DiamondExchangeCount = 0, CoinExchangeCount = 0;
  /// What the two exchanges offer; 0 leaves it to them.
  int ExchangeDefaultNum = 0, CoinExchangeDefaultNum = 0;
};

/// One building.
struct IdleLevelConfig {
  static constexpr int kMaxParts = 10000;

  int levelid = 0, partCount = 0, scene = 0, stagePerPart = 0;
  std::string name, imgurl, bundleurl;
};

/// A row of the gallery.
struct IdleLevelGroup {
  /// Throws unless the buildings of all groups together are sound and numbered from 1 without a gap.
  static std::vector<IdleLevelGroup> ReadAll(const Json& groups);

  std::string name, imgurl;
  std::vector<IdleLevelConfig> levels;
};

/// The surroundings in which buildings stand.
struct IdleSceneConfig {
  static std::vector<IdleSceneConfig> ReadAll(const Json& scenes);

  int id = 0;
  std::string name, bundleurl;
};

}  // namespace tovik
