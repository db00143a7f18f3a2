// The daily challenge, the treasure hunt and the 30-day calendar are listed from their own first levels.

#include "server/core/handlers.h"

namespace tovik::server {
namespace {

Json FromStartLevel(Call& call, const Json& entry) {
  return call.player.Level() < entry.GetInt("start_level") ? Json() : entry;
}

const Event kDailyChallenge("daily_challenge", FromStartLevel);
const Event kTreasureHunt("treasure_hunt", FromStartLevel);
const Event kMonthActivity("month_activity", FromStartLevel);

}  // namespace
}  // namespace tovik::server
