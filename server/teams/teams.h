#pragma once

#include "server/core/server.h"

namespace tovik::server {

// A team is a live record: "id", "name", "badge", "summary", "join_type", "level_limit", "leader_id", "members" (user
// ids, longest-serving first) and "messages" (oldest first). The sample teams of teams.json appear on first use.

constexpr int kMaxMembers = 50;
constexpr int kNoTeam = 501009, kNotAllowed = 501011;

std::vector<Json> AllTeams(const Server& server);
/// Both give none if there is no such team.
Json FindTeam(const Server& server, int teamId);
Json TeamOf(const Server& server, const Player& player);
/// The player's team; refuses the request with `kNoTeam` without one.
Json RequireTeam(const Server& server, const Player& player);
/// The same, and with `kNotAllowed` unless the player leads it.
Json RequireLeadership(const Server& server, const Player& player);
std::vector<Player> MembersOf(const Server& server, const Json& team);
inline bool IsLeader(const Json& team, const Player& player) { return team.GetInt("leader_id") == player.Id(); }
inline bool IsOpen(const Json& team) { return team.GetString("join_type") == "free"; }

/// Stores a new team without members, under the "id" that `settings` has.
Json AddTeam(const Server& server, const Json& settings);
/// Withdraws the player's requests to join any team.
void AddMember(const Server& server, const Json& team, const Player& player);
/// The next member takes over from a leader, and a team ends with its last member.
void RemoveMember(const Server& server, const Json& team, int userId);

/// Puts `toId` in the place of `fromId` in every team: as member, leader, poster and helper. For an account that a
/// guest links, which carries on the guest's game.
void TakeOverMembership(const Server& server, int fromId, int toId);

/// What lists show of a team.
Json TeamInfo(const Json& team);
/// That, with the team's figures and its members by rank.
Json TeamDetail(const Server& server, const Json& team);
/// The sum of its members' levels.
int TeamScore(const Server& server, const Json& team);

/// The client pays a prize whenever it hears of a first join, so `TakeFirstJoin` is true once in a player's life.
void NoteJoin(const Player& player);
bool TakeFirstJoin(const Player& player);
/// Counts a life that the player has given this week.
void CountHelp(const Server& server, const Player& player);
/// Stages won in the master match, which keeps the player's stage in the data "master_match".
int CupsOf(const Player& player);

}  // namespace tovik::server
