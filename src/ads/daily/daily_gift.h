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
  static DailyGift Choose(const Json& table, int day, int claim);

  /// "1_100_0/3_1_0/": the id, count and seconds of each; for analytics.
  std::string Describe() const;

  std::vector<PropInfo> props;
  /// It is the fixed list of this claim, so that claiming it moves on to the next.
  bool haveTimes = false;
};

}  // namespace tovik
