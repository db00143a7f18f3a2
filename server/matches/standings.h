#pragma once

#include "server/matches/match_rounds.h"

namespace tovik::server {

/// The rows of a match of single players: the player and the rivals, best first, each with its "ranking", its
/// "user_info", its "team_info" if it has a team, and the "prize_list" of its rank. `score` gives the player's own.
std::vector<Json> PlayerStandings(const Match& match, const char* scoreKey);
/// The player's place in them.
int OwnRanking(const Match& match, const std::vector<Json>& rows);
Json RowsArray(const std::vector<Json>& rows);

}  // namespace tovik::server
