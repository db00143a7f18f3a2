/*
 * Starts the models without a server and lets the test answer their requests by hand through
 * `Reply`.
 */
#include "tests/support/player_test.h"

#include "shell/login/shell_facade.h"
#include "shell/network/protocol_config.h"
#include "tools/drive/returning_player.h"

namespace tovik {

PlayerTest::PlayerTest(int level) {
  // The saved player has to exist before `Init` reads it.
  if (level > 0) MakeReturningPlayer(level);
  ShellFacade::Init();
  Loop::Step();
  requests.clear();
}

void PlayerTest::RestartModels() { ModelManager::Init(); }

std::vector<Json> PlayerTest::Sent(std::string_view key) const {
  std::vector<Json> sent;
  for (const SentRequest& request : requests) {
    if (request.key == key) sent.push_back(request.params);
  }
  return sent;
}

void PlayerTest::Reply(std::string_view key, std::string_view result) {
  const Json reply = Json::Parse(result);
  SendNotification(ProtocolConfig::NoticeOf(key), reply);
  // Searched only after the notice, because a listener may add requests and so invalidate an
  // iterator. The oldest unanswered request is found first.
  const auto waiting =
      std::ranges::find_if(requests, [&](const SentRequest& request) { return request.key == key && request.reply; });
  // Taken out before the call, so each callback runs once.
  if (waiting != requests.end()) std::exchange(waiting->reply, nullptr)(reply);
}

}  // namespace tovik
