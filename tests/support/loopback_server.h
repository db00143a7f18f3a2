#pragma once

#include <functional>

#include "server/core/listener.h"
#include "server/core/server.h"

namespace tovik {

/// The stand-in server on a real loopback port, served between the frames of the test.
struct LoopbackServer {
  LoopbackServer();

  /// Steps frames until the condition holds; gives up, returning false, after a generous time on the machine's clock.
  bool RunUntil(const std::function<bool()>& condition);
  std::string HttpUrl(std::string_view path) const;
  std::string SocketUrl() const;

  server::Server server;
  /// Reset it to kill the server without a goodbye.
  std::optional<server::Listener> listener;
  /// While false, connections are accepted by the system and then hear nothing.
  bool isServing = true;
};

}  // namespace tovik
