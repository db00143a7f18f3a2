/*
 * Holds the driving steps that different vehicles share, and the run state that picks a road by
 * cargo. A run hangs the vehicle under the road's node, whose tween then carries it, until that
 * road's completion notice switches the state.
 */
#include "idle/actors/vehicle.h"

#include "framework/framework.h"
#include "idle/model/idle_notices.h"

namespace tovik {

void Vehicle::Bind(Binder& bind) { bind("model", model); }

void Vehicle::OnDestroy() { machine.Stop(); }

void Vehicle::SwitchState(std::string_view name) {
  currentState = name;
  machine.TransitState(name);
}

void Vehicle::SetPath(Ref<PathHelper> enter, Ref<PathHelper> exit) {
  enterPath = enter;
  exitPath = exit;
}

void Vehicle::Park(Ref<Node> garage) {
  ClearCargo();
  IsStart = false;
  node->SetParent(garage);
  // Ending a run here stops its road and drops its listener, before the roads are let go.
  SwitchState(kIdle);
  SetPath({}, {});
}

void Vehicle::Hide(Vec3 idlepoint) {
  node->SetPosition(idlepoint);
  model->SetActive(false);
}

Ref<PathHelper> Vehicle::SetOff(bool isInbound) {
  ShowModel();
  const Ref<PathHelper> path = isInbound ? enterPath : exitPath;
  node->SetParent(path->node);
  node->SetLocalPosition({});
  path->Restart();
  node->SetRotation({0, isInbound ? kAlongX : outboundHeading, 0});
  return path;
}

void Vehicle::Arrive(bool wasInbound) { node->SetRotation({0, wasInbound ? outboundHeading : kAlongZ, 0}); }

void VehicleRunState::OnStart(const StateArgs&) {
  // Fixed for the whole run: cargo given on the way out doesn't change where this run ends.
  const bool isInbound = HasCargo();
  path = vehicle.SetOff(isInbound);
  RegisterListener(IDLE_PATH_EVENT, this, [this, isInbound](const std::string& phase, const std::string& name) {
    // Other roads send the same notice, so the name must match.
    if (phase != PathHelper::kComplete || !path || name != path->Name()) return;
    vehicle.Arrive(isInbound);
    vehicle.SwitchState(isInbound ? Vehicle::kUnload : Vehicle::kIdle);
  });
}

void VehicleRunState::OnEnd(const StateArgs&) {
  RemoveListener(this);
  if (path) path->Stop();
}

}  // namespace tovik
