// The team chest: the members of a team pool the stars that they win in a round of the event "team_chest"; once the
// team reaches the "prop_target" of its figures, each member opens one chest. Without a team the event only invites.

#include "server/matches/match_rounds.h"
#include "server/matches/team_stars.h"
#include "server/teams/teams.h"

namespace tovik::server {
namespace {

constexpr char kEvent[] = "team_chest";
enum Status { kInProgress = 1, kReached = 4 };

/// Stars count for the round in which they are won: the chest has no prize that waits beyond it.
Match ChestOf(Call& call) {
  const Match chest{call, kEvent, [](const Match&) { return 0; }};
  if (chest.HasJoined() && chest.Record().GetLong("round") != CurrentRound(call.server, kEvent).number) chest.Leave();
  return chest;
}

int Target(const Match& chest) { return std::max(chest.Figures().GetInt("prop_target"), 1); }
bool IsOpened(const Match& chest) { return chest.Record().GetLong("opened") == chest.Current().number + 1; }
int TeamStars(const Match& chest) {
  const Json team = TeamOf(chest.call.server, chest.call.player);
  return team ? StarsOfTeam(chest, team) : 0;
}

Json Detail(Call& call) {
  const Match chest = ChestOf(call);
  std::vector<Json> rows;
  for (const auto& [member, stars] : StarsOfMembers(chest, RequireTeam(call.server, call.player))) {
    rows.push_back(Json::Object({{"user_id", member.Id()}, {"star", stars}, {"user_info", member.Info().Clone()}}));
  }
  RankRows(rows, "star");
  const Json list = Json::Array();
  for (const Json& row : rows) list.Add(row);
  return Json::Object({{"user_list", list}});
}

Json Open(Call& call) {
  const Match chest = ChestOf(call);
  RequireTeam(call.server, call.player);
  Require(call.params.GetString("sn") == chest.Current().sn && !IsOpened(chest) && TeamStars(chest) >= Target(chest));
  // Kept one up, so that round 0 is not taken for "never".
  chest.Record().Set("opened", chest.Current().number + 1);
  return {};
}

void CountStars(Call& call, const Json&) {
  if (call.params.GetBool("pass") && TeamOf(call.server, call.player)) {
    ChestOf(call).Score(call.params.GetInt("star"));
  }
}

Json FitEntry(Call& call, const Json& entry) {
  const Match chest = ChestOf(call);
  if (call.player.Level() < chest.Figures().GetInt("start_level") || IsOpened(chest)) return {};
  const Round round = chest.Current();
  const int stars = TeamStars(chest), target = Target(chest);
  entry.Set("sn", round.sn)
      .Set("start_time", round.start)
      .Set("end_time", round.end)
      .Set("status", stars >= target ? kReached : kInProgress)
      .Set("star_total", stars)
      .Set("prop_target", target);
  if (stars >= target) entry.Set("reward", false);
  for (const char* forced : {"status", "reward"}) {
    if (chest.Figures().Has(forced)) entry.Set(forced, chest.Figures()[forced]);
  }
  return entry;
}

const Command kCommands[] = {{"event_team_chest_detail", Detail}, {"event_team_chest_open", Open}};
const Event kTeamChest(kEvent, FitEntry);
const After kCountStars("level_set_level", CountStars);

}  // namespace
}  // namespace tovik::server
