/*
 * Computes rounds from the clock and the event's file alone, storing nothing; a changed length
 * therefore renumbers the rounds.
 */
#include "server/core/schedule.h"

namespace tovik::server {
namespace {

// 1 January 1970 was a Thursday, so four days later is a Monday.
constexpr int64_t kFirstMonday = 4 * kDayMilliseconds;

int64_t RoundLength(const Server& server, const std::string& type) {
  const int64_t length =
      std::llround(server.config.Get("events/" + type).GetDouble("schedule", "days") * kDayMilliseconds);
  return length > 0 ? length : 7 * kDayMilliseconds;
}

}  // namespace

double Round::Progress(int64_t now) const {
  return std::clamp(static_cast<double>(now - start) / static_cast<double>(end - start), 0.0, 1.0);
}

Round CurrentRound(const Server& server, const std::string& type) {
  // With one-day rounds, noon on day 10 is 6.5 days after the first Monday, which gives round 6,
  // starting on day 10.
  return RoundNumbered(server, type, (server.Now() - kFirstMonday) / RoundLength(server, type));
}

Round RoundNumbered(const Server& server, const std::string& type, int64_t number) {
  const int64_t length = RoundLength(server, type);
  const int64_t start = kFirstMonday + number * length;
  return {number, fmt::format("{}_{}", type, number), start, start + length};
}

}  // namespace tovik::server
