#include "idle/actors/vehicle.h"

#include "framework/framework.h"
#include "idle/model/idle_notices.h"

namespace tovik {
namespace {

constexpr Vec3 kIdlePoint{0, -1000, 0};
constexpr float kTurnSeconds = 0.3f;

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
    if (owner.cargo > 0) owner.machine.TransitState(kRun);
  }

 private:
  Vehicle& owner;
};

class Vehicle::RunState final : public StateBase {
 public:
  explicit RunState(Vehicle& owner) : StateBase(kRun), owner(owner) {}

  void OnStart() override {
    const bool isInbound = owner.cargo > 0;
    path = isInbound ? owner.enterPath : owner.exitPath;
    RegisterListener(IDLE_PATH_EVENT, this, [this, isInbound](const std::string& phase, const std::string& name) {
      if (phase == PathHelper::kComplete && name == path->Name())
        owner.machine.TransitState(isInbound ? kUnload : kIdle);
    });
    owner.model->SetActive(true);
    owner.node->SetParent(path->node);
    owner.node->SetLocalPosition({});
    owner.node->SetRotation({0, isInbound ? kAlongX : owner.outboundHeading, 0});
    path->Restart();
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
    turn = tween::Rotate(owner.node, {0, owner.outboundHeading, 0}, kTurnSeconds);
    owner.OnUnload();
  }

  void OnUpdate() override {
    if (owner.IsUnloaded()) owner.machine.TransitState(kRun);
  }

  void OnEnd() override { turn.Kill(); }

 private:
  Vehicle& owner;
  Tween turn;
};

void Vehicle::Bind(Binder& bind) { bind("model", model); }

void Vehicle::OnCreate() {
  machine.AddState(std::make_unique<IdleState>(*this));
  machine.AddState(std::make_unique<RunState>(*this));
  machine.AddState(std::make_unique<UnloadState>(*this));
  machine.TransitState(kIdle);
}

void Vehicle::SetPath(Ref<PathHelper> enter, Ref<PathHelper> exit) {
  enterPath = enter;
  exitPath = exit;
}

void Vehicle::Order(int count) {
  cargo = count;
  if (CurrentState() == kIdle) machine.TransitState(kRun);
}

void Vehicle::Park(Ref<Node> garage) {
  cargo = 0;
  node->SetParent(garage);
  machine.TransitState(kIdle);
  SetPath({}, {});
}

}  // namespace tovik
