#pragma once

#include "server/teams/teams.h"

namespace tovik::server {

// A team's stored message has "message_id", "type", "add_time" and the poster's "user_id". A line of chat also has
// "content", and a request for lives "helpers", the ids of those who have sent one.

constexpr char kTextMessage[] = "text", kHelpMessage[] = "help", kJoinMessage[] = "request_join_team";
constexpr int kLivesPerRequest = 5;
constexpr int64_t kAskCooldownSeconds = int64_t{4} * 60 * 60;

Json Post(Server& server, const Json& team, int userId, std::string_view type);
/// Both give none if there is no such message.
Json FindMessage(const Json& team, int messageId);
Json MessageOf(const Json& team, int userId, std::string_view type);
void RemoveMessage(const Json& team, const Json& message);
/// Tells the members, but for `exceptId`, to fetch the messages again.
void AnnounceMessages(Server& server, const Json& team, int exceptId = 0);

/// Replaces the player's last request.
Json AskForLives(Server& server, const Json& team, const Player& asker);
bool CanHelp(const Json& request, const Player& helper);
/// Puts a life into the asker's inbox. The request ends with its last life.
void SendLife(Server& server, const Json& team, const Json& request, const Player& helper);

/// Catches up on what the team's sample members would have written, asked and given since the last call.
void LetSamplesAct(Server& server, const Json& team);

}  // namespace tovik::server
