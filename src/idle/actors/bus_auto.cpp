/*
 * Moves a bus between hiding, driving and standing at the site, with the passenger count deciding
 * each change. A positive count sends it in, and each LetOff lowers the count until zero sends it
 * out. The states poll the count in their updates, so beyond what Transport starts itself, the bus
 * must be ticked.
 */
#include "idle/actors/bus_auto.h"

namespace tovik {

/// Waits out of sight until there are workers to bring.
class BusIdleState final : public StateBase {
 public:
  explicit BusIdleState(BusAuto& owner) : StateBase(Vehicle::kIdle), owner(owner) {}

  void OnStart(const StateArgs&) override { owner.Hide(idlepoint); }
  void OnUpdate(const StateArgs&) override {
    // Catches a count that was set while the bus was still driving out, when Transport stores the
    // number but switches nothing.
    if (owner.passengerNumber > 0) owner.SwitchState(Vehicle::kRun);
  }

 private:
  BusAuto& owner;
  Vec3 idlepoint = Vehicle::kIdlePoint;
};

class BusRunState final : public VehicleRunState {
 public:
  explicit BusRunState(BusAuto& owner) : VehicleRunState(owner), owner(owner) {}

 private:
  bool HasCargo() const override { return owner.passengerNumber > 0; }

  BusAuto& owner;
};

/// Stands while the site lets its workers off, and leaves when the last is off.
class BusUnloadState final : public StateBase {
 public:
  explicit BusUnloadState(BusAuto& owner) : StateBase(Vehicle::kUnload), owner(owner) {}

  void OnStart(const StateArgs&) override { owner.ShowModel(); }
  void OnUpdate(const StateArgs&) override {
    // The count is now zero, so the run state picks the exit road.
    if (owner.passengerNumber <= 0) owner.SwitchState(Vehicle::kRun);
  }

 private:
  BusAuto& owner;
};

TOVIK_COMPONENT(BusAuto);

BusAuto::BusAuto() : Vehicle(kAlongX) {
  machine.AddState(std::make_unique<BusIdleState>(*this));
  machine.AddState(std::make_unique<BusRunState>(*this));
  machine.AddState(std::make_unique<BusUnloadState>(*this));
}

void BusAuto::Bind(Binder& bind) {
  Vehicle::Bind(bind);
  bind("hangpoint", hangpoint);
}

void BusAuto::OnDestroy() {
  for (const Ref<PathHelper> path : {enterPath, exitPath}) {
    if (path) path->Stop();
  }
  Vehicle::OnDestroy();
}

void BusAuto::Transport(int workers) {
  passengerNumber = workers;
  if (CurrentState() == kIdle) SwitchState(kRun);
}

Vec3 BusAuto::LetOff() {
  --passengerNumber;
  return hangpoint->Position();
}

}  // namespace tovik
