#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "player/props/prop_info.h"

namespace tovik {

/// The props of one daily gift.
struct DailyGift {
  /// Picks from the server's table: the list "Day<day>"."Time<claim>" as it stands, else a draw from that day's
  /// "default", else from the table's. What is no prop, or has no sensible count, is left out.
  static DailyGift GetAdReward(const Json& table, int day, int claim);
  /// One item of a list of items, or one of each group of a list of groups; none where no weight is positive.
  static std::vector<Json> SetAdRewardByWeight(const Json& list);
  static Json SingleRewardByWeight(const Json& list);

  /// "1_100_0/3_1_0/": the id, count and seconds of each; for analytics.
  std::string Describe() const;

  std::vector<PropInfo> props;
  /// It is the fixed list of this claim, so that claiming it moves on to the next.
  bool haveTimes = false;
};

}  // namespace tovik
