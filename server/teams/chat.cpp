// The team's chat, and the lives that members ask for and send in it.

#include "engine/core/strings.h"
#include "server/core/handlers.h"
#include "server/teams/messages.h"

namespace tovik::server {
namespace {

constexpr size_t kLongestLineBytes = 800;
constexpr int kTooEarly = 501020;

/// The player's own team, which must be the one that the request names.
Json RequireNamedTeam(const Call& call) {
  const Json team = RequireTeam(call.server, call.player);
  Require(team.GetInt("id") == call.params.GetInt("team_id"), kNoTeam);
  return team;
}

int64_t NextRequestTime(const Player& player) { return player.Data("team").GetLong("next_request_time"); }

Json Describe(const Call& call, const Json& message) {
  const Json id = message["message_id"], shown = message.Clone();
  shown.Set("user_info", call.server.world.Find(message.GetInt("user_id")).Info()).Remove("user_id");
  if (message.GetString("type") == kJoinMessage) shown.Set("request_id", id);
  if (const Json helpers = message.Find("helpers")) {
    shown.Remove("helpers");
    shown.Set(
        "help_info",
        Json::Object({{"id", id}, {"help_num", helpers.Size()}, {"have_help", helpers.Contains(call.player.Id())}}));
  }
  return shown;
}

Json GetMessages(Call& call) {
  const Json team = RequireNamedTeam(call), list = Json::Array();
  LetSamplesAct(call.server, team);
  for (const Json& message : team.Find("messages").Items()) {
    if (message.GetString("type") != kJoinMessage || IsLeader(team, call.player)) list.Add(Describe(call, message));
  }
  return Json::Object({{"message_list", list}});
}

Json AddMessage(Call& call) {
  const Json team = RequireNamedTeam(call);
  const std::string content = call.params.GetString("content");
  Require(!Trim(content).empty() && content.size() <= kLongestLineBytes);
  Post(call.server, team, call.player.Id(), kTextMessage).Set("content", content);
  AnnounceMessages(call.server, team);
  return {};
}

Json DeleteMessage(Call& call) {
  const Json team = RequireTeam(call.server, call.player);
  const Json message = FindMessage(team, call.params.GetInt("message_ids"));
  Require(message.GetString("type") == kTextMessage);
  Require(message.GetInt("user_id") == call.player.Id() || IsLeader(team, call.player), kNotAllowed);
  RemoveMessage(team, message);
  AnnounceMessages(call.server, team, call.player.Id());
  return {};
}

Json RequestLives(Call& call) {
  const Json team = RequireNamedTeam(call);
  Require(call.Now() / 1000 >= NextRequestTime(call.player), kTooEarly);
  AskForLives(call.server, team, call.player);
  AnnounceMessages(call.server, team, call.player.Id());
  return {};
}

Json SendLives(Call& call) {
  const Json team = RequireNamedTeam(call);
  const Json request = FindMessage(team, call.params.GetInt("help_id"));
  if (!CanHelp(request, call.player)) {
    const int64_t nextRequest = request.GetLong("add_time") + kAskCooldownSeconds;
    return Json::Object({{"code", kTooEarly}, {"countdown", std::max<int64_t>(nextRequest - call.Now() / 1000, 0)}});
  }
  SendLife(call.server, team, request, call.player);
  // The helper's own chat shows the life by itself, and a new list would cut its animation short.
  AnnounceMessages(call.server, team, call.player.Id());
  return {};
}

Json Status(Call& call) {
  const Json team = TeamOf(call.server, call.player);
  const auto open = std::ranges::count_if(team.Find("messages").Items(),
                                          [&](const Json& message) { return CanHelp(message, call.player); });
  return Json::Object({{"can_help_num", static_cast<int>(open)},
                       {"can_request_help", team && call.Now() / 1000 >= NextRequestTime(call.player)},
                       {"next_request_help_time", NextRequestTime(call.player)},
                       {"first_join_team", TakeFirstJoin(call.player)}});
}

const Command kCommands[] = {{"chat_get_team_message", GetMessages},   {"chat_add_team_message", AddMessage},
                             {"chat_del_team_message", DeleteMessage}, {"team_request_lives", RequestLives},
                             {"team_send_lives", SendLives},           {"profile_status", Status}};

}  // namespace
}  // namespace tovik::server
