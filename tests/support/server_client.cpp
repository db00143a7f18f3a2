/*
 * Talks to the server by direct calls: a command goes in as JSON text, and its reply is taken from
 * the connection's queue.
 */
#include "tests/support/server_client.h"

namespace tovik {

ServerClient::ServerClient(server::Server& server, int userId) : server(server), connection(server.Connect()) {
  bindResult = Request("bind_user", Json::Object({{"userId", userId}}));
}

Json ServerClient::Request(const std::string& command, const Json& params) {
  // Empties the queue first, so that the next frame is the reply. Earlier frames are kept for the
  // next `TakeFrames`.
  frames = TakeFrames();
  server.Receive(*connection, Json::Object({{"cmd", command}, {"params", Json::Object().Merge(params)}}).Dump());
  const auto reply = server.TakeFrame(*connection);
  return reply ? Json::TryParse(*reply).Find("result") : Json();
}

std::vector<Json> ServerClient::TakeFrames() {
  while (const auto frame = server.TakeFrame(*connection)) frames.push_back(Json::TryParse(*frame));
  return std::exchange(frames, {});
}

}  // namespace tovik
