/*
 * Runs a script of commands against the game without a window, from the command line to the exit.
 * ScriptRun opens the script, prepares the game's folder, clock and network, and hands the lines
 * one by one to the Driver, starting the game only when a line needs it. A restart saves the place
 * in the script and some device state to an environment variable and replaces the process, whose
 * successor reads them back in the constructor. Errors recorded in any of these processes make the
 * whole run fail.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <thread>

#include "app/command_line.h"
#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/net/network.h"
#include "engine/scene/loop.h"
#include "shell/login/shell_facade.h"
#include "tools/drive/driver.h"
#include "tools/drive/returning_player.h"

namespace tovik {
namespace {

/// Only a new process resets the game's statics, so `restart` replaces this one and hands on its place through this.
constexpr const char* kResumeVariable = "TOVIK_DRIVE_RESUME";

struct Arguments {
  GameOptions game;
  std::string script, clock, level;
};

// Tries the formats in turn and takes the first that uses up the whole text.
// 2030-01-31T12:00+08:00 has no seconds, so the second one fits: the zone is 28800 s, and 12:00
// less that is 04:00 UTC. Without a zone the time counts as UTC.
void SetClock(const std::string& text) {
  for (const char* format : {"%Y-%m-%dT%H:%M:%S%z", "%Y-%m-%dT%H:%M%z", "%Y-%m-%dT%H:%M"}) {
    std::tm time{};
    const char* end = strptime(text.c_str(), format, &time);
    if (!end || *end) continue;
    // Read before timegm, which normalises the structure as UTC and may overwrite the offset.
    const int zone = static_cast<int>(time.tm_gmtoff);
    Clock::SetZoneOffsetSeconds(zone);
    return Clock::SetWallMs((int64_t{timegm(&time)} - zone) * 1000);
  }
  throw std::runtime_error("--clock wants a time like 2030-01-31T12:00+08:00");
}

/// Plays one script, over as many processes as it has restarts.
class ScriptRun {
 public:
  ScriptRun(Arguments arguments, char** argv) : arguments(std::move(arguments)), argv(argv) {
    if (const char* text = std::getenv(kResumeVariable)) resumed = Json::Parse(text);
    // The callback holds `this`, so the object must stay where it is while the driver lives.
    driver.restart = [this] { Restart(); };
  }

  ~ScriptRun() {
    // With an error code remove_all does not throw for a failed removal, which in a destructor
    // would end the program.
    std::error_code ignored;
    if (!temporaryFolder.empty()) std::filesystem::remove_all(temporaryFolder, ignored);
  }

  int Play() {
    std::istream& script = OpenScript();
    Prepare();
    for (std::string line; std::getline(script, line);) {
      ++lineNumber;
      try {
        // Inside the try, so that a failure to start the game is also reported with the script's
        // name and line.
        StartBefore(line);
        driver.Run(line);
        // execv discards what is still in the buffers, so each line's output leaves before a later
        // line can restart.
        std::cout.flush();
      } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", arguments.script, lineNumber, error.what()));
      }
    }
    // Stopped before the check, so that errors recorded while stopping count too.
    Game::Stop();
    if (HasFailed()) throw std::runtime_error("errors were recorded");
    return 0;
  }

 private:
  bool HasFailed() const { return resumed.GetBool("failed") || !Errors::All().empty(); }

  std::istream& OpenScript() {
    lineNumber = resumed.GetInt("line");
    if (arguments.script == "-") {
      // What has been read ahead would be lost at a restart.
      std::setvbuf(stdin, nullptr, _IONBF, 0);
      return std::cin;
    }
    file.open(arguments.script);
    if (!file) throw std::runtime_error("cannot read " + arguments.script);
    std::string skipped;
    for (int line = 0; line < lineNumber; ++line) std::getline(file, skipped);
    return file;
  }

  void Prepare() {
    Errors::SetEcho(true);
    if (arguments.game.dataFolder.empty()) {
      // Stays empty when the caller names a data folder, and so the destructor deletes only a
      // folder made here.
      temporaryFolder = resumed ? resumed.GetString("folder") : MakeTemporaryFolder();
      arguments.game.dataFolder = temporaryFolder;
    }
    if (!arguments.clock.empty()) SetClock(arguments.clock);
    // The arguments come again unchanged after a restart, so --clock has just set the starting
    // time; this moves it on to where the last process stopped, and the zone stays.
    if (resumed) Clock::SetWallMs(resumed.GetLong("wallMs"));
    Game::Prepare(arguments.game);
    if (!arguments.game.serverUrl.empty()) KeepToTheMachinesClock();
    if (resumed) {
      Network::SetReachable(resumed.GetBool("reachable"));
    } else if (!arguments.level.empty()) {
      // Text that is no number becomes 0 and fails the range check below. A resumed run skips
      // this, since the player is already in the saves.
      const int64_t level = ToInteger(arguments.level).value_or(0);
      if (level < 1 || level > INT32_MAX) throw std::runtime_error("--level wants a number from 1");
      MakeReturningPlayer(static_cast<int>(level));
      MakeKnownToServer(static_cast<int>(level));
    }
  }

  /// An outside server answers in its own time, so against one a second of the game takes a second, as for a player.
  static void KeepToTheMachinesClock() {
    const auto start = std::chrono::steady_clock::now();
    Loop::EachFrame(Phase::Input, [start, frames = int64_t{0}]() mutable {
      // Each wake-up is reckoned from the start and not from the last frame, so small delays do
      // not add up.
      std::this_thread::sleep_until(start +
                                    std::chrono::duration<double>(Clock::kStep * static_cast<double>(++frames)));
    });
  }

  static std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "tovik-drive-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
    return path;
  }

  /// The game starts before the first command that does not only set up the device. A script that begins by showing
  /// a template, a window or a board wants it alone: it gets the models, but no login and no scene.
  void StartBefore(std::string_view line) {
    Words words(line);
    const std::string command = words.IsEmpty() ? "#" : words.Word();
    const auto isOneOf = [&](std::initializer_list<std::string_view> names) {
      return std::ranges::count(names, command) > 0;
    };
    // The order matters: comments and device commands return before `started` is set, so the game
    // still starts at the first other command. Later commands find it set and return.
    if (command.starts_with('#') || isOneOf({"view", "native", "net"}) || std::exchange(started, true)) return;
    if (isOneOf({"show", "popup", "start-level"})) return ShellFacade::Init();
    // This command loads the first scene itself, as part of what it measures.
    if (command == "measure-start") return;
    Game::LoadFirstScene();
    Loop::RunUntil(ShellFacade::IsInit, Driver::kPatience);
  }

  void Restart() {
    Game::Stop();
    const Json state = Json::Object({{"line", lineNumber},
                                     {"folder", temporaryFolder},
                                     {"wallMs", Clock::WallMs()},
                                     {"reachable", Network::IsReachable()},
                                     {"failed", HasFailed()}});
    setenv(kResumeVariable, state.Dump().c_str(), true);
    // No destructor runs when this succeeds, so the temporary folder survives for the next
    // process. It returns only on failure.
    execv("/proc/self/exe", argv);
    throw std::runtime_error("cannot start the program again");
  }

  Arguments arguments;
  char** argv;
  Json resumed;
  Driver driver;
  std::ifstream file;
  std::string temporaryFolder;
  int lineNumber = 0;
  bool started = false;
};

}  // namespace
}  // namespace tovik

int main(int argc, char** argv) {
  tovik::Arguments arguments;
  tovik::CommandLine commandLine("tovik-drive",
                                 "Plays Tovik by a script, without a window. The command \"help\" lists the others.");
  commandLine.AddGameOptions(arguments.game);
  commandLine.Add("--clock", arguments.clock, "The time and zone at the start, as in 2030-01-31T12:00+08:00");
  commandLine.Add("--level", arguments.level, "Start as a returning player at this level");
  commandLine.Add("script", arguments.script, "One command a line; - reads the standard input");
  return commandLine.Run(argc, argv, [&] { return tovik::ScriptRun(arguments, argv).Play(); });
}
