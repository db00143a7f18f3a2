#pragma once

#include <chrono>
#include <memory>

namespace tovik::server {

class Server;

/// Carries a server over real HTTP and WebSocket, on one port of the loopback address only.
class Listener {
 public:
  /// Port 0 takes any free one. Sets the server's origin. Throws if the port cannot be had.
  Listener(Server& server, int port);
  ~Listener();

  /// Does what is ready, waiting at most `patience` for something to be.
  void Pump(std::chrono::milliseconds patience = {});

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace tovik::server
