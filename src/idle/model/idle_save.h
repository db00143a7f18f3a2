#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace tovik {

/// What the idle builder's windows count and limit by the day.
struct IdleDailyCounts {
  int OfflineAdTimes = 0, LevelUpChestAdTimes = 0, PassLevelAdTimes = 0, LevelUpChestOpenTimes = 0;
  int ExchangeDiamondTimes = 0, ExchangeCoinTimes = 0;
  int SpeedBuffTimes = 0, SpeedBuffShowTimes = 0, SpeedBuffClickTimes = 0, SpeedBuffViewShowTimes = 0;
};

/// All that the idle builder keeps from one run to the next. A *level* is a building.
struct IdleSave : IdleDailyCounts {
  /// Takes what it can from a damaged document. `InBuildingLevel` is 0 if the document does not name one. A document
  /// from before `RemoteOpen` and the later daily counts were kept leaves those as `kept` has them.
  static IdleSave FromJson(const Json& document, const IdleSave& kept);
  /// Dated today.
  Json ToJson() const;
  /// Also true when it has no readable date.
  static bool IsFromEarlierDay(const Json& document);

  /// The building on show, and the one under construction.
  int Level = 1, InBuildingLevel = 1;
  int64_t Coin = 0, Diamond = 0;
  int LvSpeed = 1, LvWorker = 1, LvBenifit = 1;
  /// The parts that are built or fully handed out to workers; after a restart they all count as built.
  int PartsUsed = 0;
  /// How often the chest has begun to fill.
  int LevelUpChestLevel = 0;
  /// The finished buildings, and those that the player has gone on to.
  std::vector<int> FinishedLevel, UnlockedLevels;
  /// See `IdleBuffManager::GetBuffString`.
  std::string BuffInfo;
  int GuideStep = 0;
  /// The server last said that the builder is open.
  bool RemoteOpen = false;
};

}  // namespace tovik
