#pragma once

#include <functional>
#include <memory>

#include "engine/net/transport.h"

namespace tovik {

/// What `Http` and `WebSocket` stand on. Every result is delivered in the network phase of a frame, never inside the
/// call that asked.
class Network {
 public:
  /// Whether the device has a network at all. While it has none, every request and socket fails.
  static bool IsReachable();
  static void SetReachable(bool reachable);

  /// Replaces the machine's network for all that starts from now on; null brings it back.
  static void SetTransport(std::shared_ptr<Transport> transport);
  static std::shared_ptr<Transport> GetTransport();

  /// As the program ends, says goodbye to every server that a socket is still open to; nothing is delivered after it.
  static void Quit();

  /// Runs `poll` in every later frame, until it returns false.
  static void Watch(std::function<bool()> poll);
};

}  // namespace tovik
