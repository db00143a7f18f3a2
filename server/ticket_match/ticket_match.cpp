// The ticket match. A win joins it; all who win "pass_level_num" levels before it ends share its tickets. Each round of
// the event "ticket" ends in a pause of "pause_hours". The figures are in the file "ticket_match", where a "status"
// overrides every player's.

#include "server/core/handlers.h"
#include "server/core/schedule.h"

namespace tovik::server {
namespace {

enum Status { kNotJoined = 1, kPlaying, kPassed, kPause, kClosed, kPrizeWaits = 7, kMissed };

constexpr char kEvent[] = "ticket";
/// A sample player joins, and passes, when luck times the match's progress exceeds these.
constexpr double kJoinMark = 0.02, kPassMark = 0.45;

Json Figures(const Call& call) { return call.server.config.Get("ticket_match"); }
/// "tickets"; and while the player is in a match, its "round" and the "wins".
Json Record(const Call& call) { return call.player.Data("ticket_match"); }

bool IsOpenAt(const Call& call, int level) {
  const Json rule = call.server.config.Get("rules/ticket_match_config");
  return call.server.config.Get("events/ticket") && rule.GetBool("is_open") && level >= rule.GetInt("join_level_limit");
}

/// The match that the player has joined and not settled yet, else the present one.
Round MatchOf(const Call& call) {
  const Json joined = Record(call).Find("round");
  Round match = joined ? RoundNumbered(call.server, kEvent, joined.AsLong()) : CurrentRound(call.server, kEvent);
  match.end -= Figures(call).GetInt("pause_hours") * kHourMilliseconds;
  return match;
}

bool HasPassed(const Call& call) { return Record(call).GetInt("wins") >= Figures(call).GetInt("pass_level_num"); }

int StatusOf(const Call& call) {
  if (const Json forced = Figures(call).Find("status")) return forced.AsInt();
  const bool isOver = call.Now() >= MatchOf(call).end;
  if (!Record(call).Has("round")) return !IsOpenAt(call, call.player.Level()) ? kClosed : isOver ? kPause : kNotJoined;
  if (HasPassed(call)) return isOver ? kPrizeWaits : kPassed;
  return isOver ? kMissed : kPlaying;
}

int RivalsBeyond(const Call& call, double mark) {
  const Round match = MatchOf(call);
  return static_cast<int>(std::ranges::count_if(call.server.world.Players(), [&](const Player& rival) {
    return rival.IsSample() && rival.Luck(match.sn) * match.Progress(call.Now()) > mark;
  }));
}

/// What the player gets by passing, if nobody else does from now on.
int Share(const Call& call) {
  return Figures(call).GetInt("match_ticket_amount") / (RivalsBeyond(call, kPassMark) + 1);
}

void Leave(const Call& call) {
  Record(call).Remove("round");
  Record(call).Remove("wins");
}

Json Info(Call& call) {
  const Json figures = Figures(call), record = Record(call);
  const Round match = MatchOf(call);
  const int status = StatusOf(call);
  const int64_t begin = status == kPause ? CurrentRound(call.server, kEvent).end : match.start;
  return Json::Object({{"status", status},
                       {"match_sn", match.sn},
                       {"match_begin_time", begin / 1000},
                       {"match_end_time", match.end / 1000},
                       {"ticket_amount", record.GetInt("tickets")},
                       {"match_ticket_amount", figures["match_ticket_amount"]},
                       {"ticket_amount_per_member", Share(call)},
                       {"join_total", RivalsBeyond(call, kJoinMark) + record.Has("round")},
                       {"pass_total", RivalsBeyond(call, kPassMark) + HasPassed(call)},
                       {"pass_level_num", figures["pass_level_num"]},
                       {"pass_progress_num", record.GetInt("wins")},
                       {"exchange_config", figures["exchange_config"]}});
}

Json Accept(Call& call) {
  const int status = StatusOf(call);
  Require((status == kPrizeWaits || status == kMissed) && call.params.GetString("sn") == MatchOf(call).sn);
  if (status == kPrizeWaits) Record(call).Set("tickets", Record(call).GetInt("tickets") + Share(call));
  Leave(call);
  return {};
}

/// A prize that waits keeps the player out of the next match; a miss does not.
void CountWin(Call& call, int level) {
  if (!IsOpenAt(call, level)) return;
  if (StatusOf(call) == kMissed) Leave(call);
  const Round match = MatchOf(call);
  if (call.Now() >= match.end || HasPassed(call)) return;
  Record(call).Set("round", match.number).Set("wins", Record(call).GetInt("wins") + 1);
}

Json FitEntry(Call& call, const Json& entry) {
  if (!IsOpenAt(call, call.player.Level())) return {};
  const Round match = MatchOf(call);
  return entry.Set("sn", match.sn)
      .Set("start_time", match.start)
      .Set("end_time", match.end)
      .Set("ticket_status", StatusOf(call));
}

const Command kCommands[] = {{"match_ticket_info", Info}, {"match_ticket_accept", Accept}};
const Event kTicket(kEvent, FitEntry);
const After kCountWins[] = {
    {"level_set_level", [](Call& call, const Json&) { CountWin(call, call.params.GetInt("level")); }},
    {"match_master_submit", [](Call& call, const Json&) { CountWin(call, call.player.Level()); }}};

}  // namespace
}  // namespace tovik::server
