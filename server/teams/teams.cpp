/*
 * Keeps all teams in the world's shared record "teams", keyed by id and filled from the configured
 * samples on first use. Membership is written only in a team's "members" list, so finding a
 * player's team means going through the teams, and joining or leaving is an edit of that list. The
 * order of the list matters, because leadership passes to its front. A player's own data "team"
 * holds the week's help count and the first-join flags. Sample players get part of their figures
 * from luck, keyed by week or hour.
 */
#include "server/teams/teams.h"

#include "server/core/handlers.h"
#include "server/core/schedule.h"
#include "server/teams/messages.h"

namespace tovik::server {
namespace {

constexpr int kMostSampleHelps = 40;
constexpr double kSampleOnlineChance = 0.35;

/// By id.
Json Teams(const Server& server) {
  const Json shared = server.world.Shared("teams");
  // Seeding depends on the key alone, so a sample team that has been removed is not brought back
  // by the next call.
  if (shared.Has("by_id")) return shared["by_id"];
  const Json teams = shared.Ensure("by_id");
  for (const Json& sample : server.config.Get("teams/samples").Items()) {
    teams.Set(sample["id"].AsInt(), sample.Set("leader_id", sample["members"][0]));
  }
  return teams;
}

// Seven-day blocks since 1970, which began on a Thursday, so the week turns at 00:00 UTC on
// Thursdays.
int64_t Week(const Server& server) { return server.Now() / (7 * kDayMilliseconds); }

int HelpsOf(const Server& server, const Player& player) {
  const Json data = player.Data("team");
  // Nothing resets the count when a week ends; a count stored under another week simply reads as
  // 0. `CountHelp` makes the same test before it adds.
  const int given = data.GetLong("week") == Week(server) ? data.GetInt("helps") : 0;
  if (!player.IsSample()) return given;
  // The week in the key gives a sample a new figure each week. A luck of 0.5 adds 20 to the lives
  // it really gave.
  return given + static_cast<int>(player.Luck(fmt::format("helps/{}", Week(server))) * kMostSampleHelps);
}

bool IsOnline(const Server& server, const Player& player) {
  if (!player.IsSample()) return server.IsConnected(player.Id());
  // The hour in the key means that who seems online changes at most once an hour.
  return player.Luck(fmt::format("online/{}", server.Now() / kHourMilliseconds)) < kSampleOnlineChance;
}

}  // namespace

std::vector<Json> AllTeams(const Server& server) {
  std::vector<Json> teams;
  // The caller gets a list of its own, so it can remove teams from the store while going through
  // it.
  for (const auto& [id, team] : Teams(server).Members()) teams.push_back(team);
  return teams;
}

Json FindTeam(const Server& server, int teamId) { return Teams(server).Find(teamId); }

Json TeamOf(const Server& server, const Player& player) {
  for (const Json& team : AllTeams(server)) {
    if (team["members"].Contains(player.Id())) return team;
  }
  // Not an object, which is what `RequireTeam` tests for.
  return {};
}

Json RequireTeam(const Server& server, const Player& player) {
  const Json team = TeamOf(server, player);
  Require(team.IsObject(), kNoTeam);
  return team;
}

Json RequireLeadership(const Server& server, const Player& player) {
  const Json team = RequireTeam(server, player);
  Require(IsLeader(team, player), kNotAllowed);
  return team;
}

std::vector<Player> MembersOf(const Server& server, const Json& team) {
  std::vector<Player> members;
  for (const int id : team.GetInts("members")) {
    // Ids without a player are skipped, so the result can be shorter than the team's "members".
    if (const Player member = server.world.Find(id)) members.push_back(member);
  }
  return members;
}

Json AddTeam(const Server& server, const Json& settings) {
  // The clone keeps later edits of the team out of the caller's `settings`. Any "members" in there
  // are replaced by an empty list.
  const Json team = settings.Clone().Set("members", Json::Array());
  Teams(server).Set(team["id"].AsInt(), team);
  return team;
}

void AddMember(const Server& server, const Json& team, const Player& player) {
  // Goes through every team, as the player may have asked several; a request left behind could
  // still be accepted after this join.
  for (const Json& other : AllTeams(server)) RemoveMessage(other, MessageOf(other, player.Id(), kJoinMessage));
  // Added at the end, which keeps the longest-serving member in front. Room in the team and
  // earlier membership are for the caller to check.
  team["members"].Add(player.Id());
}

void RemoveMember(const Server& server, const Json& team, int userId) {
  std::vector<int> members = team.GetInts("members");
  std::erase(members, userId);
  team.Set("members", Json::ArrayOf(members));
  // The new list is already stored here. If 7 leads [7, 9, 12] and leaves, [9, 12] remains and 9
  // leads; if nobody remains, the team itself goes.
  if (members.empty()) {
    Teams(server).Remove(team.GetInt("id"));
  } else if (team.GetInt("leader_id") == userId) {
    team.Set("leader_id", members.front());
  }
}

void TakeOverMembership(const Server& server, int fromId, int toId) {
  const auto replaced = [&](std::vector<int> ids) {
    // Replaces in place rather than removing and adding, so the account keeps the guest's
    // seniority and with it the turn to lead.
    std::ranges::replace(ids, fromId, toId);
    return Json::ArrayOf(ids);
  };
  for (const Json& team : AllTeams(server)) {
    team.Set("members", replaced(team.GetInts("members")));
    if (team.GetInt("leader_id") == fromId) team.Set("leader_id", toId);
    for (const Json& message : team.Find("messages").Items()) {
      if (message.GetInt("user_id") == fromId) message.Set("user_id", toId);
      if (message.Has("helpers")) message.Set("helpers", replaced(message.GetInts("helpers")));
    }
  }
}

Json TeamInfo(const Json& team) {
  // A new object with chosen keys, so that callers can add to it without changing the stored team,
  // and messages stay out of lists.
  const Json info = Json::Object();
  for (const char* key : {"id", "name", "badge", "summary", "join_type", "level_limit", "leader_id"}) {
    info.Set(key, team.Find(key));
  }
  return info.Set("member_number", team["members"].Size());
}

Json TeamDetail(const Server& server, const Json& team) {
  std::vector<Player> members = MembersOf(server, team);
  // Stable, so members of equal level stay in order of service. They still get different ranks,
  // since the rank is the row's position.
  std::ranges::stable_sort(members, std::greater(), &Player::Level);
  const Json rows = Json::Array();
  int helps = 0, online = 0;
  for (const Player& member : members) {
    helps += HelpsOf(server, member);
    online += IsOnline(server, member);
    rows.Add(Json::Object({{"user_id", member.Id()},
                           {"nickname", member.Info()["name"]},
                           {"ranking", rows.Size() + 1},
                           {"helps", HelpsOf(server, member)},
                           {"level", member.Level()},
                           {"cups", CupsOf(member)}}));
  }
  return TeamInfo(team)
      .Set("score", TeamScore(server, team))
      .Set("helps_number", helps)
      .Set("online", online)
      .Set("members", rows);
}

int TeamScore(const Server& server, const Json& team) {
  int score = 0;
  for (const Player& member : MembersOf(server, team)) score += member.Level();
  return score;
}

void NoteJoin(const Player& player) { player.Data("team").Set("has_joined", true); }

bool TakeFirstJoin(const Player& player) {
  // Needs `NoteJoin` to have run before. The second flag is set before true is returned, so later
  // calls give false, even after joining another team.
  const Json data = player.Data("team");
  if (!data.GetBool("has_joined") || data.GetBool("first_join_reported")) return false;
  data.Set("first_join_reported", true);
  return true;
}

void CountHelp(const Server& server, const Player& player) {
  const Json data = player.Data("team");
  const int earlier = data.GetLong("week") == Week(server) ? data.GetInt("helps") : 0;
  data.Set("week", Week(server)).Set("helps", earlier + 1);
}

// The stage is the one being played, so stage 4 means 3 won; the lower bound keeps a stage of 0
// from giving -1.
int CupsOf(const Player& player) { return std::max(player.Data("master_match").GetInt("stage") - 1, 0); }

}  // namespace tovik::server
