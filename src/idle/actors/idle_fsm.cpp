/*
 * Keeps named states and passes control between them, ending the old one before the new one
 * starts.
 */
#include "idle/actors/idle_fsm.h"

namespace tovik {

void IdleFSM::AddState(std::unique_ptr<StateBase> state) {
  if (!state || _stateDict.contains(state->GetState())) return;
  state->machine = this;
  const std::string name(state->GetState());
  _stateDict.emplace(name, std::move(state));
}

void IdleFSM::TransitState(std::string_view name, const StateArgs& args) {
  const auto next = _stateDict.find(name);
  if (next == _stateDict.end()) return;
  _previousState = _currentState;
  if (_currentState) _currentState->OnEnd(args);
  _currentState = next->second.get();
  // Already current when its start hook runs, so a state that switches on from there is itself
  // ended first.
  _currentState->OnStart(args);
}

void IdleFSM::Update() {
  if (_currentState) _currentState->OnUpdate({});
}

void IdleFSM::Stop() {
  _previousState = _currentState;
  if (_currentState) _currentState->OnEnd({});
  _currentState = nullptr;
}

}  // namespace tovik
