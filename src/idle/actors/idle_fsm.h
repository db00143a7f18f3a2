#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tovik {

class IdleFSM;

/// One state of an actor. It may ask for a transition from any of its hooks, which then takes effect at once.
class StateBase {
 public:
  explicit StateBase(std::string_view name) : name(name) {}
  virtual ~StateBase() = default;

  std::string_view GetState() const { return name; }
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnEnd() {}

  /// The machine that took this state; none for a state that was refused.
  IdleFSM* Machine() const { return machine; }

 private:
  friend class IdleFSM;

  std::string name;
  IdleFSM* machine = nullptr;
};

/// The state machine of a worker or a vehicle. It has no current state until the first transition.
class IdleFSM {
 public:
  IdleFSM() = default;
  IdleFSM(const IdleFSM&) = delete;
  IdleFSM& operator=(const IdleFSM&) = delete;

  /// Of two states with one name, the first counts and the second is dropped.
  void AddState(std::unique_ptr<StateBase> state);
  /// Ends the current state and starts that one, even if they are the same. An unknown name changes nothing.
  void TransitState(std::string_view name);
  void Update();
  /// Ends the current state and starts none.
  void Stop();

  /// None before the first transition and after a stop.
  StateBase* GetCurrentState() const { return _currentState; }
  /// The state that was current before the last transition or stop.
  StateBase* GetPreviousState() const { return _previousState; }

 private:
  std::map<std::string, std::unique_ptr<StateBase>, std::less<>> _stateDict;
  StateBase* _currentState = nullptr;
  StateBase* _previousState = nullptr;
};

}  // namespace tovik
