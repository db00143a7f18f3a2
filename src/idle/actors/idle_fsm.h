#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tovik {

class IdleFSM;

/// What a transition hands to the hooks of the states it ends and starts. The actors pass none.
using StateArgs = std::vector<std::any>;

/// What a machine asks of a state.
class IState {
 public:
  virtual ~IState() = default;

  /// Its key in its machine.
  virtual std::string_view GetState() const = 0;
  /// It becomes current.
  virtual void OnStart(const StateArgs& args) = 0;
  /// Once a tick while it is current.
  virtual void OnUpdate(const StateArgs& args) = 0;
  /// It stops being current.
  virtual void OnEnd(const StateArgs& args) = 0;
};

/// One state of an actor. It may ask for a transition from any of its hooks, which then takes effect at once.
class StateBase : public IState {
 public:
  explicit StateBase(std::string_view name) : name(name) {}

  std::string_view GetState() const override { return name; }
  void OnStart(const StateArgs&) override {}
  void OnUpdate(const StateArgs&) override {}
  void OnEnd(const StateArgs&) override {}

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
  void TransitState(std::string_view name, const StateArgs& args = {});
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
