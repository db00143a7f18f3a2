#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace tovik {

/// One state of an actor. It may ask for a transition from any of its hooks, which then takes effect at once.
class StateBase {
 public:
  explicit StateBase(std::string_view name) : name(name) {}
  virtual ~StateBase() = default;

  std::string_view GetState() const { return name; }
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnEnd() {}

 private:
  std::string_view name;
};

/// The state machine of a worker or a vehicle. It has no current state until the first transition.
class IdleFSM {
 public:
  /// Of two states with one name, the first counts.
  void AddState(std::unique_ptr<StateBase> state) { states.push_back(std::move(state)); }
  /// Ends the current state and starts that one, even if they are the same. An unknown name changes nothing.
  void TransitState(std::string_view name);
  void Update();
  void Stop();

  /// The current state's name; empty while there is none.
  std::string_view GetCurrentState() const { return current ? current->GetState() : ""; }

 private:
  std::vector<std::unique_ptr<StateBase>> states;
  StateBase* current = nullptr;
};

}  // namespace tovik
