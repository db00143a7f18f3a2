#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tovik {

struct GameOptions {
  /// Without one, nothing outlasts the process.
  std::filesystem::path dataFolder;
  /// The device has no network.
  bool offline = false;
  /// The address of a server's "game_info" page. Without one, the stand-in server runs inside this process.
  std::string serverUrl;
  uint64_t seed = 1;
};

/// The start and the end of the game, the same for the window, the tools and the tests. Once in a process.
class Game {
 public:
  /// Opens the saves and the server and connects the subsystems. Throws, with a line fit to show, when it cannot.
  static void Prepare(const GameOptions& options = {});
  /// The scene appears in the next frame.
  static void LoadFirstScene();
  /// Tells everybody that the game is quitting, and saves.
  static void Stop();
};

}  // namespace tovik
