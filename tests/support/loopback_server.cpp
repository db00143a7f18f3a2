/*
 * Runs the server and the game in turn on the test's thread: each round of `RunUntil` steps one
 * frame and then pumps the listener.
 */
#include "tests/support/loopback_server.h"

#include <thread>

#include "engine/core/assets.h"
#include "engine/scene/loop.h"

namespace tovik {

using namespace std::chrono_literals;

// Members are made in the order of their declaration, so the server exists before the listener
// that refers to it.
LoopbackServer::LoopbackServer() : server({Assets::Root() / "configs/server"}), listener(std::in_place, server, 0) {}

bool LoopbackServer::RunUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Loop::Step();
    // Skipped once a test has reset the listener or cleared `isServing`, while the game's frames
    // go on.
    if (listener && isServing) listener->Pump();
    std::this_thread::sleep_for(200us);
  }
  return true;
}

std::string LoopbackServer::HttpUrl(std::string_view path) const { return server.config.origin + std::string(path); }

std::string LoopbackServer::SocketUrl() const { return ReplaceAll(server.config.origin, "http:", "ws:"); }

}  // namespace tovik
