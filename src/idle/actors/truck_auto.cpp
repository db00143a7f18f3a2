#include "idle/actors/truck_auto.h"

#include "framework/framework.h"
#include "idle/model/idle_notices.h"
#include "idle/site/site_order.h"

namespace tovik {
namespace {

constexpr float kFlightSeconds = 0.1f;

}  // namespace

/// Waits out of sight with a full load; its orders come by `Transport`.
class TruckIdleState final : public StateBase {
 public:
  explicit TruckIdleState(TruckAuto& owner) : StateBase(Vehicle::kIdle), owner(owner) {}

  void OnStart(const StateArgs&) override {
    owner.Hide(idlepoint);
    owner.ResetBrickPosition();
  }

 private:
  TruckAuto& owner;
  Vec3 idlepoint = Vehicle::kIdlePoint;
};

class TruckRunState final : public VehicleRunState {
 public:
  explicit TruckRunState(TruckAuto& owner) : VehicleRunState(owner), owner(owner) {}

 private:
  bool HasCargo() const override { return owner.brickNumber > 0; }

  TruckAuto& owner;
};

/// Stands while its bricks fly to the pile, and leaves when the pile is full.
class TruckUnloadState final : public StateBase {
 public:
  explicit TruckUnloadState(TruckAuto& owner) : StateBase(Vehicle::kUnload), owner(owner) {}

  void OnStart(const StateArgs&) override {
    owner.ShowModel();
    RegisterListener(IDLE_CHUNK_CREATED, this, [this] { owner.SwitchState(Vehicle::kRun); });
    SendNotification(IDLE_CHUNK_START);
  }
  void OnEnd(const StateArgs&) override { RemoveListener(IDLE_CHUNK_CREATED, this); }

 private:
  TruckAuto& owner;
};

TOVIK_COMPONENT(TruckAuto);

TruckAuto::TruckAuto() : Vehicle(kAgainstZ) {
  machine.AddState(std::make_unique<TruckIdleState>(*this));
  machine.AddState(std::make_unique<TruckRunState>(*this));
  machine.AddState(std::make_unique<TruckUnloadState>(*this));
}

void TruckAuto::Bind(Binder& bind) {
  Vehicle::Bind(bind);
  bind("bricks", bricksNode);
}

void TruckAuto::OnCreate() {
  bricks = bricksNode->Children();
  BricksSort(bricks);
  for (const Ref<Node> brick : bricks) initpos.push_back(brick->LocalPosition());
}

void TruckAuto::Transport(int count) {
  if (CurrentState() != kIdle) return;
  brickNumber = count;
  SwitchState(kRun);
}

void TruckAuto::ResetBrickPosition() {
  for (size_t i = 0; i < bricks.size(); ++i) {
    tween::Kill(bricks[i]);
    bricks[i]->SetLocalPosition(initpos[i]);
    bricks[i]->SetActive(true);
  }
}

void TruckAuto::SetBricks(bool flag) {
  for (const Ref<Node> child : node->Children()) child->SetActive(flag);
}

void TruckAuto::FlyBrickTo(int index, Vec3 position) {
  // The top of the load goes to the bottom of the pile. A place that the load has no brick for stays empty.
  const auto slot = static_cast<int>(bricks.size()) - 1 - index;
  if (index < 0 || slot < 0) return;
  const Ref<Node> brick = bricks[slot];
  --brickNumber;
  tween::Move(brick, position, kFlightSeconds).OnComplete(this, [brick, index] {
    brick->SetActive(false);
    SendNotification(IDLE_CHUNK_ARRIVE, index);
  });
}

}  // namespace tovik
