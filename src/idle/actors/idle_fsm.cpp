#include "idle/actors/idle_fsm.h"

#include <algorithm>
#include <utility>

namespace tovik {

void IdleFSM::TransitState(std::string_view name) {
  const auto next = std::ranges::find(states, name, &StateBase::GetState);
  if (next == states.end()) return;
  Stop();
  current = next->get();
  current->OnStart();
}

void IdleFSM::Update() {
  if (current) current->OnUpdate();
}

void IdleFSM::Stop() {
  if (current) std::exchange(current, nullptr)->OnEnd();
}

}  // namespace tovik
