// The team star match: teams are ranked by the stars that their members win in a round of the event "team_star". A
// player takes part from the first star won in a team; members without a star yet watch.

#include "server/match_prizes/prize_claims.h"
#include "server/matches/standings.h"
#include "server/matches/team_stars.h"
#include "server/teams/teams.h"

namespace tovik::server {
namespace {

constexpr char kEvent[] = "team_star";

// Ranks all teams, including those without a star. Each total is summed afresh from the members'
// records, so a call costs a pass over every member of every team.
std::vector<Json> TeamRows(const Match& match) {
  std::vector<Json> rows;
  for (const Json& team : AllTeams(match.call.server)) {
    rows.push_back(Json::Object({{"team_info", TeamInfo(team)}, {"star", StarsOfTeam(match, team)}}));
  }
  RankRows(rows, "star");
  for (const Json& row : rows) row.Set("prize_list", match.PrizesFor(row.GetInt("ranking")));
  return rows;
}

// Match::Ranking calls this, and through it Status and Claim do too. Without a team the rank is 0,
// for which PrizesFor pays nothing, so a finished round then counts as one without a prize.
int RankOf(const Match& match) {
  const Json team = TeamOf(match.call.server, match.call.player);
  if (!team) return 0;
  for (const Json& row : TeamRows(match)) {
    // Teams are matched by id, read from inside the row's "team_info".
    if (row.GetInt("team_info", "id") == team.GetInt("id")) return row.GetInt("ranking");
  }
  return 0;
}

Match TeamMatchOf(Call& call) { return {call, kEvent, RankOf}; }

Json Result(Call& call) {
  const Match match = TeamMatchOf(call);
  const Json team = RequireTeam(call.server, call.player);
  std::vector<Json> players, watchers;
  for (const auto& [member, stars] : StarsOfMembers(match, team)) {
    // A member with 0 stars goes to the watchers, whose rows are not ranked and so carry no
    // "ranking".
    const Json row = Json::Object({{"user_id", member.Id()}, {"user_info", member.Info().Clone()}, {"star", stars}});
    (stars > 0 ? players : watchers).push_back(row);
  }
  // This ranks the members within their team, while the ranking below is the team's place among
  // all teams.
  RankRows(players, "star");
  const int ranking = match.Ranking();
  return Json::Object({{"match_info", Json::Object({{"status", match.Status()}})},
                       {"ranking", ranking},
                       {"top_list", RowsArray(TeamRows(match))},
                       {"prize_list", match.PrizesFor(ranking)},
                       {"user_list", RowsArray(players)},
                       {"watcher_list", RowsArray(watchers)}});
}

// Each member claims separately: Match::Claim clears only the caller's record, and the other
// members keep theirs.
Json Claim(Call& call) {
  RequireTeam(call.server, call.player);
  return Json::Object({{"prize_list", TeamMatchOf(call).Claim(call.params.GetString("sn"))}});
}

// Stars are stored with the player, not the team, yet they are scored only while the player has a
// team.
void CountStars(Call& call, const Json&) {
  if (call.params.GetBool("pass") && TeamOf(call.server, call.player)) {
    TeamMatchOf(call).Score(call.params.GetInt("star"));
  }
}

Json FitEntry(Call& call, const Json& entry) {
  const Match match = TeamMatchOf(call);
  if (!TeamOf(call.server, call.player)) return {};
  // Members who have not joined get the entry too, with the status that Match::Status gives them.
  return match.Fit(entry);
}

const Command kCommands[] = {{"match_get_result_team_star", Result}};
const PrizeClaim kClaim(kEvent, Claim);
const Event kTeamStar(kEvent, FitEntry);
const After kCountStars("level_set_level", CountStars);

}  // namespace
}  // namespace tovik::server
