// Founding, describing and finding teams.

#include "engine/core/strings.h"
#include "server/core/handlers.h"
#include "server/teams/messages.h"

namespace tovik::server {
namespace {

constexpr int kFirstFoundedId = 1000;
constexpr int kListedTeams = 30;
constexpr size_t kLongestNameBytes = 64, kLongestSummaryBytes = 400;

Json RequireRules(const Json& params) {
  const std::string summary = params.GetString("summary"), joinType = params.GetString("join_type");
  const int levelLimit = params.GetInt("level_limit");
  Require(summary.size() <= kLongestSummaryBytes && (joinType == "free" || joinType == "review") && levelLimit >= 0);
  return Json::Object({{"summary", summary}, {"join_type", joinType}, {"level_limit", levelLimit}});
}

Json Create(Call& call) {
  const Json settings = RequireRules(call.params);
  const std::string name = call.params.GetString("name"), badge = call.params.GetString("badge");
  Require(!Trim(name).empty() && name.size() <= kLongestNameBytes && badge.size() <= kLongestNameBytes);
  Require(!TeamOf(call.server, call.player), kNotAllowed);
  settings.Set("id", kFirstFoundedId + call.server.world.NextSerial("team")).Set("leader_id", call.player.Id());
  const Json team = AddTeam(call.server, settings.Set("name", name).Set("badge", badge));
  AddMember(call.server, team, call.player);
  return Json::Object({{"team_info", TeamDetail(call.server, team)}});
}

Json Edit(Call& call) {
  RequireLeadership(call.server, call.player).Merge(RequireRules(call.params));
  return {};
}

Json Detail(Call& call) {
  const Json team = FindTeam(call.server, call.params.GetInt("team_id"));
  Require(team.IsObject(), kNoTeam);
  return Json::Object({{"team_info", TeamDetail(call.server, team)}});
}

/// Those that players have founded come first, so that games that share a server find each other.
std::vector<Json> Directory(const Server& server) {
  std::vector<Json> teams = AllTeams(server);
  std::ranges::stable_partition(teams, [](const Json& team) { return team.GetInt("id") > kFirstFoundedId; });
  return teams;
}

Json ListNamed(const Call& call, std::string_view word) {
  const Json list = Json::Array();
  for (const Json& team : Directory(call.server)) {
    if (list.Size() == kListedTeams || ToLower(team.GetString("name")).find(ToLower(word)) == std::string::npos)
      continue;
    list.Add(TeamInfo(team).Set("waiting", MessageOf(team, call.player.Id(), kJoinMessage).IsObject()));
  }
  return Json::Object({{"team_list", list}});
}

Json List(Call& call) { return ListNamed(call, ""); }
Json Search(Call& call) { return ListNamed(call, Trim(call.params.GetString("word"))); }

Json Recommend(Call& call) {
  for (const Json& team : Directory(call.server)) {
    if (IsOpen(team) && team["members"].Size() < kMaxMembers && team.GetInt("level_limit") <= call.player.Level() &&
        !team.Find("barred", call.player.Id())) {
      return Json::Object({{"team_info", TeamInfo(team)}});
    }
  }
  return {};
}

const Command kCommands[] = {{"team_create", Create},  {"team_edit", Edit},     {"team_detail", Detail},
                             {"team_rand_list", List}, {"team_search", Search}, {"team_recommand", Recommend}};

}  // namespace
}  // namespace tovik::server
