/*
 * Reads the options, prepares the game, opens the window and runs frames until the window says
 * stop, then shuts down.
 */
#include <fmt/core.h>

#include <optional>
#include <random>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/net/browser.h"
#include "engine/storage/data_folder.h"
#include "engine/window/desktop_window.h"

int main(int argc, char** argv) {
  using namespace tovik;
  // A random seed for each run, unless --seed replaces it while the arguments are read.
  GameOptions options{.seed = std::random_device()()};
  CommandLine commandLine("tovik", "Tovik, a tile-matching puzzle game.");
  commandLine.AddGameOptions(options);

  return commandLine.Run(argc, argv, [&] {
    // Declared outside the try because the frame loop below still needs it, and empty until
    // Prepare has succeeded.
    std::optional<DesktopWindow> window;
    try {
      if (options.dataFolder.empty()) options.dataFolder = DataFolder::Default();
      Clock::FollowSystem();
      Game::Prepare(options);
      window.emplace("Tovik");
      Audio::Open();
      Browser::SetLaunching(true);
      Game::LoadFirstScene();
    } catch (const std::exception& error) {
      // A player who started the game from the desktop has no terminal to read.
      fmt::print(stderr, "tovik: {}\n", error.what());
      DesktopWindow::ShowError("Tovik cannot start", error.what());
      return 1;
    }
    while (window->Advance()) {
    }
    Game::Stop();
    Audio::Close();
    return 0;
  });
}
