#include "server/teams/messages.h"

namespace tovik::server {
namespace {

constexpr int kKeptLines = 50;

Json FirstMessage(const Json& team, const std::function<bool(const Json&)>& test) {
  const std::vector<Json> messages = team.Find("messages").Items();
  const auto found = std::ranges::find_if(messages, test);
  return found != messages.end() ? *found : Json();
}

/// Requests stay until they are answered.
void ForgetOldestLine(const Json& team) {
  std::vector<Json> lines = team["messages"].Items();
  std::erase_if(lines, [](const Json& message) { return message.GetString("type") != kTextMessage; });
  if (std::ssize(lines) > kKeptLines) RemoveMessage(team, lines.front());
}

}  // namespace

Json Post(Server& server, const Json& team, int userId, std::string_view type) {
  const Json message = Json::Object({{"message_id", server.world.NextSerial("team_message")},
                                     {"type", type},
                                     {"add_time", server.Now() / 1000},
                                     {"user_id", userId}});
  team.EnsureArray("messages").Add(message);
  ForgetOldestLine(team);
  return message;
}

Json FindMessage(const Json& team, int messageId) {
  return FirstMessage(team, [&](const Json& message) { return message.GetInt("message_id") == messageId; });
}

Json MessageOf(const Json& team, int userId, std::string_view type) {
  return FirstMessage(team, [&](const Json& message) {
    return message.GetInt("user_id") == userId && message.GetString("type") == type;
  });
}

void RemoveMessage(const Json& team, const Json& message) {
  std::vector<Json> messages = team.Find("messages").Items();
  std::erase_if(messages, [&](const Json& other) { return other.IsSame(message); });
  team.Set("messages", Json::ArrayOf(messages));
}

void AnnounceMessages(Server& server, const Json& team, int exceptId) {
  for (const int member : team.GetInts("members")) {
    if (member != exceptId) server.Push(member, "chat_new_message_notice");
  }
}

Json AskForLives(Server& server, const Json& team, const Player& asker) {
  RemoveMessage(team, MessageOf(team, asker.Id(), kHelpMessage));
  asker.Data("team").Set("next_request_time", server.Now() / 1000 + kAskCooldownSeconds);
  return Post(server, team, asker.Id(), kHelpMessage).Set("helpers", Json::Array());
}

bool CanHelp(const Json& request, const Player& helper) {
  return request.GetString("type") == kHelpMessage && request.GetInt("user_id") != helper.Id() &&
         !request["helpers"].Contains(helper.Id());
}

void SendLife(Server& server, const Json& team, const Json& request, const Player& helper) {
  if (request["helpers"].Add(helper.Id()).Size() >= kLivesPerRequest) RemoveMessage(team, request);
  CountHelp(server, helper);
  const Player asker = server.world.Find(request.GetInt("user_id"));
  if (asker.IsSample()) return;
  asker.Data("gifted_lives")
      .EnsureArray("list")
      .Add(Json::Object({{"type", kHelpMessage}, {"from_user_info", helper.Info().Clone()}}));
  server.Push(asker.Id(), "chat_help_lives_notice");
}

}  // namespace tovik::server
