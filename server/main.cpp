/*
 * Turns the command line into a server and its listener, and pumps the listener until SIGINT or
 * SIGTERM. The signal handler only sets a flag that the loop tests between pumps, so Serve returns
 * normally and the listener is destroyed before the server it was given.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "engine/core/assets.h"
#include "engine/core/errors.h"
#include "server/core/listener.h"
#include "server/core/server.h"

namespace {

volatile std::sig_atomic_t isStopping = 0;

void Serve(int port, const std::filesystem::path& dataFolder, std::optional<int64_t> now) {
  using namespace tovik;
  server::Server server({.configFolder = Assets::Root() / "configs/server",
                         .stateFile = dataFolder.empty() ? "" : dataFolder / "server.json"});
  if (now) server.SetNow(*now * 1000);
  server::Listener listener(server, port);
  fmt::print("{}/game_info\n", server.config.origin);
  // Output to a pipe is buffered, so without the flush a program waiting for the address might not
  // get it while the loop runs.
  std::fflush(stdout);

  Errors::SetEcho(true);
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isStopping = 1; });
  while (!isStopping) {
    listener.Pump(std::chrono::milliseconds(20));
    Errors::Take();
  }
}

}  // namespace

int main(int argc, char** argv) {
  int port = 8790;
  std::string dataFolder;
  std::optional<int64_t> now;
  try {
    CLI::App options("Tovik's stand-in game server, on loopback only. Prints the address to give to --server.");
    options.add_option("--port", port, "The port; 0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    options.add_option("--data-dir", dataFolder, "Where to keep players and teams; without it nothing is kept");
    options.add_option("--now", now, "Start the clock at these seconds since 1970")->check(CLI::Range(0.0, 1e11));
    // The macro itself returns from main after --help or a bad option, so Serve sees only values
    // that passed the checks.
    CLI11_PARSE(options, argc, argv);
    Serve(port, dataFolder, now);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tovik-server: %s\n", error.what());
    return 1;
  }
}
