#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"

namespace tovik {

/// The tuning of the idle builder. The tables are indexed by level - 1, and a cost is that of leaving the level.
struct IdleConfig {
  /// This tuning with the keys of an "idle_config" block laid over it. Throws if the result would be unusable.
  IdleConfig With(const Json& block) const;
  /// An empty table unless it is an array. Numbers may come as texts.
  static std::vector<int> ParseIntFromJsonList(const Json& list);
  static std::vector<float> ParseFloatFromJsonList(const Json& list);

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
  /// Kept, and used by nothing.
  float PassLevelTime = 0;

  /// The multipliers for watching an advertisement, and how many may be watched in a day.
  float LevelUpAdPlus = 0;
  int LevelUpAdCount = 0;
  float PassLevelAdPlus = 0;
  int PassLevelAdCount = 0;
  /// Which won main levels pay coins.
  std::vector<int> PassLevelLevelIds;
  float OffSceneAdPlus = 0;
  int OffSceneAdCount = 0;
  /// Every how many stages of the master match pay coins.
  int MasterLevelSpace = 0;
  /// Chests a day.
  int LevelUpCount = 0;

  int SpeedBuffIconDuration = 0, SpeedBuffIconInterval = 0, SpeedBuffDuration = 0;
  float SpeedBuffValue = 0;
  int SpeedBuffCount = 0, SpeedBuffCost = 0;

  int DiamondPassLevelNum = 0, DiamondPassLevelInterval = 0;
  /// Diamonds for a hall coin.
  float DiamondCoinRate = 0;
  int DiamondExchangeCount = 0, CoinExchangeCount = 0;
  /// Idle coins for a diamond.
  int CoinExchangeRate = 0;
  /// What the two exchanges offer; 0 leaves it to them.
  int ExchangeDefaultNum = 0, CoinExchangeDefaultNum = 0;
};

/// One building.
struct IdleLevelConfig {
  static constexpr int kMaxParts = 10000;

  int levelid = 0, partCount = 0, scene = 0;
  std::string imgurl;
  int stagePerPart = 0;
  std::string name, bundleurl;
};

/// A row of the gallery.
struct IdleLevelGroup {
  /// Throws unless the buildings of all groups together are sound and numbered from 1 without a gap.
  static std::vector<IdleLevelGroup> ReadAll(const Json& groups);

  std::string name;
  /// Kept; the gallery shows the groups in their order.
  int sortId = 0;
  std::string imgurl;
  std::vector<IdleLevelConfig> levels;
};

/// The surroundings in which buildings stand.
struct IdleSceneConfig {
  static std::vector<IdleSceneConfig> ReadAll(const Json& scenes);

  int id = 0;
  std::string name, bundleurl;
};

}  // namespace tovik
