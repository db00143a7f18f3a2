/*
 * Keeps the network state of the whole process and drives it from the loop's network phase. `Pump`
 * moves the transport on first, so that the watchers polled after it see this frame's results.
 */
#include "engine/net/network.h"

#include "engine/core/errors.h"
#include "engine/net/system_transport.h"
#include "engine/scene/loop.h"

namespace tovik {
namespace {

struct State {
  bool isReachable = true;
  bool isInLoop = false;
  std::shared_ptr<Transport> transport;
  std::vector<std::function<bool()>> watchers;
};

State& Current() {
  static State& state = *new State;  // Never destroyed: watchers hold parts of the scene, which may go first.
  return state;
}

void Pump() {
  State& state = Current();
  if (state.transport) Guarded("Network", [&] { state.transport->Pump(); });
  // A watcher may call `Watch` while it is polled, so the list is taken out first; additions wait
  // for the next frame.
  auto polled = std::exchange(state.watchers, {});
  std::erase_if(polled, [](const auto& poll) {
    // Stays false if `poll` throws, so that watcher is dropped.
    bool goesOn = false;
    Guarded("Network", [&] { goesOn = poll(); });
    return !goesOn;
  });
  // With A and B polled, B finished and C added meanwhile, the next frame polls A, then C.
  std::ranges::move(state.watchers, std::back_inserter(polled));
  state.watchers = std::move(polled);
}

}  // namespace

bool Network::IsReachable() { return Current().isReachable; }

void Network::SetReachable(bool reachable) { Current().isReachable = reachable; }

void Network::SetTransport(std::shared_ptr<Transport> transport) { Current().transport = std::move(transport); }

std::shared_ptr<Transport> Network::GetTransport() {
  if (!Current().transport) Current().transport = std::make_shared<SystemTransport>();
  return Current().transport;
}

void Network::Quit() {
  if (Current().transport) Guarded("Network", [] { Current().transport->Quit(); });
}

void Network::Watch(std::function<bool()> poll) {
  if (!std::exchange(Current().isInLoop, true)) Loop::EachFrame(Phase::Network, Pump);
  Current().watchers.push_back(std::move(poll));
}

}  // namespace tovik
