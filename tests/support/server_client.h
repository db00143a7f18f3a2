#pragma once

#include "server/core/server.h"

namespace tovik {

/// Another player on a stand-in server, with no game behind it: for testing handlers, and for playing a team mate.
class ServerClient {
 public:
  /// Connects and binds.
  ServerClient(server::Server& server, int userId);

  /// Sends a command and returns its reply's result; none if no reply is due.
  Json Request(const std::string& command, const Json& params = {});
  /// The frames that have come besides those replies, since the last call.
  std::vector<Json> TakeFrames();

  Json bindResult;

 private:
  server::Server& server;
  std::shared_ptr<server::Connection> connection;
  std::vector<Json> frames;
};

}  // namespace tovik
