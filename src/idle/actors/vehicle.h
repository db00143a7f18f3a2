#pragma once

#include "engine/engine.h"
#include "idle/actors/idle_fsm.h"
#include "idle/actors/path_helper.h"

namespace tovik {

/// What the truck and the bus do alike: wait out of sight, drive in when there is cargo, unload, and drive out. An
/// order for more workers that comes on the way out is served by the next trip; the truck takes orders only while it
/// waits.
class Vehicle : public Component {
 public:
  void SetPath(Ref<PathHelper> enter, Ref<PathHelper> exit);
  /// Drops its cargo and its roads, stops, and waits under `garage` for the next site.
  void Park(Ref<Node> garage);
  /// Its states are ticked only while this is set; the truck goes by its notices alone.
  void SetStart(bool flag) { IsStart = flag; }

  /// The state it was last switched to.
  const std::string& CurrentState() const { return currentState; }

 protected:
  static constexpr char kIdle[] = "idle", kRun[] = "run", kUnload[] = "unload";
  /// Headings about the vertical axis.
  static constexpr float kAlongZ = 0, kAlongX = 90, kAgainstZ = 180;

  explicit Vehicle(float outboundHeading) : outboundHeading(outboundHeading) {}

  void Bind(Binder& bind) override;
  void OnCreate() override;
  /// Replaces what is still to be delivered, and sets off if it is waiting.
  void Order(int count);

  virtual void OnIdle() {}
  virtual void OnUnload() {}
  virtual bool IsUnloaded() const { return cargo <= 0; }
  /// Records the name and enters that state.
  void SwitchState(std::string_view name);

  int cargo = 0;

 private:
  class IdleState;
  class RunState;
  class UnloadState;

  void OnLateUpdate() override {
    if (IsStart) machine.Update();
  }
  void OnDestroy() override { machine.Stop(); }

  IdleFSM machine;
  std::string currentState;
  bool IsStart = false;
  Ref<Node> model;
  Ref<PathHelper> enterPath, exitPath;
  float outboundHeading;
};

}  // namespace tovik
