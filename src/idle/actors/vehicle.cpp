#include "idle/actors/vehicle.h"

#include "framework/framework.h"
#include "idle/model/idle_notices.h"

namespace tovik {
namespace {

constexpr Vec3 kIdlePoint{0, -1000, 0};

}  // namespace

class Vehicle::IdleState final : public StateBase {
 public:
  explicit IdleState(Vehicle& owner) : StateBase(kIdle), owner(owner) {}

  void OnStart() override {
    owner.node->SetPosition(kIdlePoint);
    owner.model->SetActive(false);
    owner.OnIdle();
  }

  void OnUpdate() override {
    if (owner.cargo > 0) owner.SwitchState(kRun);
  }

 private:
  Vehicle& owner;
};

class Vehicle::RunState final : public StateBase {
 public:
  explicit RunState(Vehicle& owner) : StateBase(kRun), owner(owner) {}

  void OnStart() override {
    owner.model->SetActive(true);
    const bool isInbound = owner.cargo > 0;
    path = isInbound ? owner.enterPath : owner.exitPath;
    RegisterListener(IDLE_PATH_EVENT, this, [this, isInbound](const std::string& phase, const std::string& name) {
      if (phase != PathHelper::kComplete || name != path->Name()) return;
      // At the site it faces the way it will leave by; gone, it faces the camera's way.
      owner.node->SetRotation({0, isInbound ? owner.outboundHeading : kAlongZ, 0});
      owner.SwitchState(isInbound ? kUnload : kIdle);
    });
    owner.node->SetParent(path->node);
    owner.node->SetLocalPosition({});
    path->Restart();
    owner.node->SetRotation({0, isInbound ? kAlongX : owner.outboundHeading, 0});
  }

  void OnEnd() override {
    RemoveListener(this);
    if (path) path->Stop();
  }

 private:
  Vehicle& owner;
  Ref<PathHelper> path;
};

class Vehicle::UnloadState final : public StateBase {
 public:
  explicit UnloadState(Vehicle& owner) : StateBase(kUnload), owner(owner) {}

  void OnStart() override {
    owner.model->SetActive(true);
    owner.OnUnload();
  }

  void OnUpdate() override {
    if (owner.IsUnloaded()) owner.SwitchState(kRun);
  }

 private:
  Vehicle& owner;
};

void Vehicle::Bind(Binder& bind) { bind("model", model); }

void Vehicle::OnCreate() {
  machine.AddState(std::make_unique<IdleState>(*this));
  machine.AddState(std::make_unique<RunState>(*this));
  machine.AddState(std::make_unique<UnloadState>(*this));
  SwitchState(kIdle);
}

void Vehicle::SwitchState(std::string_view name) {
  currentState = name;
  machine.TransitState(name);
}

void Vehicle::SetPath(Ref<PathHelper> enter, Ref<PathHelper> exit) {
  enterPath = enter;
  exitPath = exit;
}

void Vehicle::Order(int count) {
  cargo = count;
  if (currentState == kIdle) SwitchState(kRun);
}

void Vehicle::Park(Ref<Node> garage) {
  cargo = 0;
  IsStart = false;
  node->SetParent(garage);
  SwitchState(kIdle);
  SetPath({}, {});
}

}  // namespace tovik
