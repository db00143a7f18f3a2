#pragma once

#include "server/core/server.h"

namespace tovik::server {

constexpr int64_t kHourMilliseconds = 3'600'000;
constexpr int64_t kDayMilliseconds = 24 * kHourMilliseconds;

/// One run of a recurring event. Times are milliseconds since 1970.
struct Round {
  /// How much of the round has passed, from 0 to 1.
  double Progress(int64_t now) const;

  int64_t number = 0;
  std::string sn;
  int64_t start = 0;
  int64_t end = 0;
};

/// The round of an event that runs now. Rounds follow each other without a gap, the first from a Monday at midnight
/// UTC; each lasts the "days" of the "schedule" in the event's file, or a week.
Round CurrentRound(const Server& server, const std::string& type);
/// A round by its number, for results that are claimed after it has ended.
Round RoundNumbered(const Server& server, const std::string& type, int64_t number);

}  // namespace tovik::server
