// The master match: players past the last level play stages, and are ranked by the stages that they win in a round of
// the event "master". The stage itself is kept for good in the data "master_match".

#include "server/match_prizes/prize_claims.h"
#include "server/matches/standings.h"

namespace tovik::server {
namespace {

constexpr char kEvent[] = "master";
constexpr int kLastMainLevel = 1200;

int RankOf(const Match& match) { return OwnRanking(match, PlayerStandings(match, "cups")); }
Match MasterOf(Call& call) { return {call, kEvent, RankOf}; }

int StageOf(const Call& call) { return std::max(call.player.Data("master_match").GetInt("stage"), 1); }

Json Result(Call& call) {
  const Match match = MasterOf(call);
  const std::vector<Json> rows = PlayerStandings(match, "cups");
  return Json::Object({{"match_info", Json::Object({{"status", match.Status()}})},
                       {"ranking", OwnRanking(match, rows)},
                       {"top_list", RowsArray(rows)}});
}

Json Claim(Call& call) { return Json::Object({{"prize_list", MasterOf(call).Claim(call.params.GetString("sn"))}}); }

/// Each stage counts once, however often it is sent again.
void CountStages(Call& call, const Json&) {
  const Json stages = call.params.Find("levels");
  if (!stages.IsObject()) return;
  int stage = StageOf(call), won = 0;
  for (const Json::Member& entry : stages.Members()) {
    const int number = std::atoi(entry.key.c_str());
    if (number < stage) continue;
    stage = number + 1;
    ++won;
  }
  call.player.Data("master_match").Set("stage", stage);
  MasterOf(call).Score(won);
}

Json FitEntry(Call& call, const Json& entry) {
  if (call.player.Level() <= kLastMainLevel) return {};
  const Match match = MasterOf(call);
  return match.Fit(entry).Set("master_level", StageOf(call)).Set("ranking", match.HasJoined() ? match.Ranking() : 0);
}

const Command kCommands[] = {{"match_get_result_master", Result}};
const PrizeClaim kClaim(kEvent, Claim);
const Event kMaster(kEvent, FitEntry);
const After kCountStages("match_master_submit", CountStages);

}  // namespace
}  // namespace tovik::server
