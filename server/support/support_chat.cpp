// Customer service: every message gets the same answer.

#include "server/core/handlers.h"

namespace tovik::server {
namespace {

constexpr int kFromPlayer = 1, kFromSupport = 2;
constexpr int kKeptMessages = 50;
constexpr size_t kMaxBytes = 2000;

/// Newest first.
Json Conversation(const Call& call) { return call.player.Data("support").EnsureArray("messages"); }

void Post(Call& call, int type, const Json& author, const std::string& content) {
  const Json messages = Conversation(call);
  messages.Insert(0, Json::Object({{"message_id", call.server.world.NextSerial("support_message")},
                                   {"content", content},
                                   {"add_time", call.Now() / 1000},
                                   {"type", type},
                                   {"user_info", author}}));
  if (messages.Size() > kKeptMessages) messages.Remove(kKeptMessages);
}

Json AddMessage(Call& call) {
  const std::string content = call.params.GetString("content");
  Require(!content.empty() && content.size() <= kMaxBytes);
  const Json support = call.server.config.Get("support");
  Post(call, kFromPlayer, call.player.Info().Clone(), content);
  Post(call, kFromSupport, Json::Object({{"user_id", 0}, {"name", support["name"]}}), support.GetString("answer"));
  call.player.Data("support").Set("unread", true);
  call.server.Push(call.player.Id(), "gmcs_new_message_notice");
  return {};
}

Json GetMessages(Call& call) {
  call.player.Data("support").Set("unread", false);
  return Json::Object({{"message_list", Conversation(call)}});
}

void ReportUnread(Call& call, const Json& result) {
  result.Set("have_new_cs_message", call.player.Data("support").GetBool("unread"));
}

const Command kCommands[] = {{"gmcs_add_message", AddMessage}, {"gmcs_get_message", GetMessages}};
const After kReportUnread("profile_status", ReportUnread);

}  // namespace
}  // namespace tovik::server
