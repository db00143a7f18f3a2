#pragma once

#include "engine/engine.h"
#include "idle/actors/idle_fsm.h"
#include "idle/actors/path_helper.h"

namespace tovik {

/// What the truck and the bus do alike: wait out of sight, drive in when there is cargo, unload, and drive out. Each
/// has its own three states, which share the steps below.
class Vehicle : public Component {
 public:
  void SetPath(Ref<PathHelper> enter, Ref<PathHelper> exit);
  /// Drops its cargo and its roads, stops, and waits under `garage` for the next site.
  void Park(Ref<Node> garage);
  /// Its states are ticked only while this is set; the truck goes by its notices alone.
  void SetStart(bool flag) { IsStart = flag; }

  /// The state it was last switched to.
  const std::string& CurrentState() const { return currentState; }
  /// Records the name and enters that state.
  void SwitchState(std::string_view name);

  static constexpr char kIdle[] = "idle", kRun[] = "run", kUnload[] = "unload";
  /// Where a vehicle waits, out of sight.
  static constexpr Vec3 kIdlePoint{0, -1000, 0};

  // The steps that the states of both vehicles take.

  /// Out of sight, hidden.
  void Hide(Vec3 idlepoint);
  /// Shows the body, puts it on the road in or out, and sets off. Returns the road.
  Ref<PathHelper> SetOff(bool isInbound);
  /// At the end of a road: it faces the way it will leave by, or, gone, the camera's way.
  void Arrive(bool wasInbound);
  void ShowModel() { model->SetActive(true); }

 protected:
  /// Headings about the vertical axis.
  static constexpr float kAlongZ = 0, kAlongX = 90, kAgainstZ = 180;

  explicit Vehicle(float outboundHeading) : outboundHeading(outboundHeading) {}

  void Bind(Binder& bind) override;
  /// Starts "idle", unless an order came first.
  void OnFirstFrame() override {
    if (!machine.GetCurrentState()) SwitchState(kIdle);
  }
  void OnDestroy() override;
  /// What is still to be delivered.
  virtual int Cargo() const = 0;
  virtual void ClearCargo() = 0;

  /// Its three states, made by the subclass in the order "idle", "run", "unload".
  IdleFSM machine;
  Ref<PathHelper> enterPath, exitPath;

 private:
  void OnLateUpdate() override {
    if (IsStart) machine.Update();
  }

  std::string currentState = kIdle;
  bool IsStart = false;
  Ref<Node> model;
  float outboundHeading;
};

/// "run" of either vehicle: along the road in while it has cargo, else out; at the road's end it unloads or waits.
class VehicleRunState : public StateBase {
 public:
  explicit VehicleRunState(Vehicle& vehicle) : StateBase(Vehicle::kRun), vehicle(vehicle) {}

  void OnStart(const StateArgs& args) override;
  void OnEnd(const StateArgs& args) override;

 protected:
  virtual bool HasCargo() const = 0;

 private:
  Vehicle& vehicle;
  Ref<PathHelper> path;
};

}  // namespace tovik
