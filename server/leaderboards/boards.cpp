// The four leaderboards. Players rank by level and then by cups; a team is local to where its leader lives.

#include "server/core/handlers.h"
#include "server/teams/teams.h"

namespace tovik::server {
namespace {

constexpr size_t kListedRows = 200;

// Two players are neighbours when their location names are the same string.
bool IsNeighbour(const Call& call, const Player& other) {
  return other.Info().GetString("location_name") == call.player.Info().GetString("location_name");
}

// Sorts every matching player; the cut to the listed rows is left to Top, as it is right only
// after sorting.
std::vector<Json> PlayerRows(const Call& call, bool isLocal) {
  std::vector<Json> rows;
  for (const Player& player : call.server.world.Players()) {
    if (isLocal && !IsNeighbour(call, player)) continue;
    const Json row = rows.emplace_back(player.Info().Clone());
    // The row is a clone, so turning "name" into "nickname" leaves the player's own info as it
    // was. The name has to be read before it is removed.
    row.Set("nickname", row["name"]).Set("level", player.Level()).Set("cups", CupsOf(player)).Remove("name");
    if (const Json team = TeamOf(call.server, player)) row.Set("team_info", TeamInfo(team));
  }
  // Pairs compare by level first: level 12 with 3 cups stands above level 11 with 90. Full ties
  // keep the world's order.
  std::ranges::stable_sort(rows, std::greater(),
                           [](const Json& row) { return std::pair(row.GetInt("level"), row.GetInt("cups")); });
  return rows;
}

std::vector<Json> TeamRows(const Call& call, bool isLocal) {
  std::vector<Json> rows;
  for (const Json& team : AllTeams(call.server)) {
    if (isLocal && !IsNeighbour(call, call.server.world.Find(team.GetInt("leader_id")))) continue;
    rows.push_back(TeamInfo(team).Set("score", TeamScore(call.server, team)));
  }
  std::ranges::stable_sort(rows, std::greater(), [](const Json& row) { return row.GetInt("score"); });
  return rows;
}

Json Top(Call& call) {
  const std::string board = call.params.GetString("action");
  const bool isOfTeams = board.starts_with("team_"), isLocal = board.ends_with("_location");
  // Rebuilding the name from the two flags refuses every other spelling: "team_week" would rebuild
  // as "team_all", which differs.
  Require(board == fmt::format("{}_{}", isOfTeams ? "team" : "user", isLocal ? "location" : "all"));
  std::vector<Json> rows = isOfTeams ? TeamRows(call, isLocal) : PlayerRows(call, isLocal);
  // The minimum keeps resize from padding a short board with empty rows.
  rows.resize(std::min(rows.size(), kListedRows));
  for (int ranking = 1; const Json& row : rows) row.Set("ranking", ranking++);
  return Json::Object({{"list", Json::ArrayOf(rows)}});
}

const Command kTop("top", Top);

}  // namespace
}  // namespace tovik::server
