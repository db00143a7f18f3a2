#pragma once

#include <filesystem>

#include "server/core/server.h"

namespace tovik {

/// The stand-in server inside the game's process, on the game's clock. While it runs it answers every request and
/// socket, whatever the address, always in a later frame; nothing reaches the machine's network.
class StandInServer {
 public:
  /// Replaces a server that is running. Without a state file it forgets everything when it stops.
  static server::Server& Start(const std::filesystem::path& stateFile = {});
  /// Closes its sockets and brings back the machine's network.
  static void Stop();
  static bool IsRunning();
  /// Throws if none is running.
  static server::Server& Get();
};

}  // namespace tovik
