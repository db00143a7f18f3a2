// The personal star match: the stars of won levels rank the player among rivals in a round of the event
// "personal_star", open from the "start_level" of its figures.

#include "server/match_prizes/prize_claims.h"
#include "server/matches/standings.h"

namespace tovik::server {
namespace {

// One name serves as the record's key, the figures' file, the event and the claim type, so
// changing it cuts players off from their stored rounds.
constexpr char kEvent[] = "personal_star";

// Ranks by building the full standings anew, which Match::Ranking triggers on each call.
int RankOf(const Match& match) { return OwnRanking(match, PlayerStandings(match, "star")); }
Match PersonalOf(Call& call) { return {call, kEvent, RankOf}; }

bool IsOpenAt(const Match& match, int level) { return level >= match.Figures().GetInt("start_level"); }

Json Result(Call& call) {
  const Match match = PersonalOf(call);
  // The rows are built once here for both the list and the ranking, so the two agree.
  const std::vector<Json> rows = PlayerStandings(match, "star");
  const int ranking = OwnRanking(match, rows);
  return Json::Object({{"match_info", Json::Object({{"status", match.Status()}})},
                       {"ranking", ranking},
                       {"top_list", RowsArray(rows)},
                       {"prize_list", match.PrizesFor(ranking)}});
}

Json Claim(Call& call) { return Json::Object({{"prize_list", PersonalOf(call).Claim(call.params.GetString("sn"))}}); }

// The level just played is tested, not the player's own level. A lost level adds nothing, and
// Score ignores a win without stars.
void CountStars(Call& call, const Json&) {
  const Match match = PersonalOf(call);
  if (IsOpenAt(match, call.params.GetInt("level")) && call.params.GetBool("pass")) {
    match.Score(call.params.GetInt("star"));
  }
}

Json FitEntry(Call& call, const Json& entry) {
  const Match match = PersonalOf(call);
  // A player who has joined keeps the entry even if "start_level" is later raised above their
  // level, so a waiting prize stays within reach.
  if (!IsOpenAt(match, call.player.Level()) && !match.HasJoined()) return {};
  // Someone who has not joined is not in the standings, so 0 is given without building them.
  return match.Fit(entry).Set("ranking", match.HasJoined() ? match.Ranking() : 0);
}

const Command kCommands[] = {{"match_get_result_personal_star", Result}};
const PrizeClaim kClaim(kEvent, Claim);
const Event kPersonal(kEvent, FitEntry);
const After kCountStars("level_set_level", CountStars);

}  // namespace
}  // namespace tovik::server
