// The login calendar: a prize for each day in a row, and after a missed day or the last prize it begins again.

#include "server/core/handlers.h"
#include "server/core/schedule.h"

namespace tovik::server {
namespace {

constexpr char kType[] = "daily_reward";
constexpr int kWaiting = 1, kClaimed = 2;

Json Prizes(const Call& call) { return call.server.config.Get("daily_reward")["prizes"]; }
int64_t Today(const Call& call) { return CurrentRound(call.server, kType).number; }
bool HasClaimedToday(const Call& call) { return call.player.Data(kType).Find("day") == Json(Today(call)); }

/// The days of the streak that lie before today.
int DaysBefore(const Call& call) {
  const Json streak = call.player.Data(kType);
  if (HasClaimedToday(call)) return streak.GetInt("length") - 1;
  return streak.GetLong("day") == Today(call) - 1 ? streak.GetInt("length") % Prizes(call).Size() : 0;
}

Json FitEntry(Call& call, const Json& entry) {
  if (call.player.Level() < entry.GetInt("start_level")) return {};
  const int before = DaysBefore(call);
  const Json received = Json::Array();
  for (int day = 0; day < before; ++day) received.Add(Json::Array({Prizes(call)[day]}));
  return entry.Set("status", HasClaimedToday(call) ? kClaimed : kWaiting)
      .Set("sn2", entry["sn"])
      .Set("consecutive_days", before + 1)
      .Set("prizes_received", received)
      .Set("prize_list", Json::Array({Prizes(call)[before]}));
}

void Claim(Call& call, const Json&) {
  if (call.params.GetString("type") != kType) return;
  const int length = DaysBefore(call) + 1;
  call.player.Data(kType).Set("length", length).Set("day", Today(call));
}

const Event kCalendar(kType, FitEntry);
const After kClaim("event_open", Claim);

}  // namespace
}  // namespace tovik::server
