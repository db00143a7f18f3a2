/*
 * Builds the ranked table of a single-player match from the rivals' computed scores and the
 * player's recorded one. The matches take both the list they show and the player's rank from these
 * rows, so the same score key must be used throughout.
 */
#include "server/matches/standings.h"

#include "server/teams/teams.h"

namespace tovik::server {
namespace {

Json RowOf(const Match& match, const Player& player, int score, const char* scoreKey) {
  const Json row = Json::Object({{"user_id", player.Id()}, {scoreKey, score}, {"user_info", player.Info().Clone()}});
  if (const Json team = TeamOf(match.call.server, player)) row.Set("team_info", TeamInfo(team));
  return row;
}

}  // namespace

std::vector<Json> PlayerStandings(const Match& match, const char* scoreKey) {
  std::vector<Json> rows;
  // Rivals go in first because the sort is stable: that is what puts them ahead on equal scores.
  for (const Player& rival : match.Rivals()) rows.push_back(RowOf(match, rival, match.SampleScore(rival), scoreKey));
  // The player is listed from the first point on, and ranks behind rivals of the same score.
  if (match.HasJoined()) rows.push_back(RowOf(match, match.call.player, match.Record().GetInt("score"), scoreKey));
  RankRows(rows, scoreKey);
  // Prizes follow the rank, so RankRows must have run.
  for (const Json& row : rows) row.Set("prize_list", match.PrizesFor(row.GetInt("ranking")));
  return rows;
}

int OwnRanking(const Match& match, const std::vector<Json>& rows) {
  for (const Json& row : rows) {
    if (row.GetInt("user_id") == match.call.player.Id()) return row.GetInt("ranking");
  }
  // A player who has not joined has no row; PrizesFor turns this 0 into an empty list.
  return 0;
}

Json RowsArray(const std::vector<Json>& rows) {
  const Json array = Json::Array();
  for (const Json& row : rows) array.Add(row);
  return array;
}

}  // namespace tovik::server
