#include "idle/actors/truck_auto.h"

#include "framework/framework.h"
#include "idle/model/idle_notices.h"
#include "idle/site/site_order.h"

namespace tovik {
namespace {

constexpr float kFlightSeconds = 0.1f;

}  // namespace

TOVIK_COMPONENT(TruckAuto);

void TruckAuto::Bind(Binder& bind) {
  Vehicle::Bind(bind);
  bind.Children("bricks", bricks);
}

void TruckAuto::OnCreate() {
  BricksSort(bricks);
  for (const Ref<Node> brick : bricks) initpos.push_back(brick->LocalPosition());
  // The pile is full: it leaves.
  RegisterListener(IDLE_CHUNK_CREATED, this, [this] {
    if (CurrentState() == kUnload) SwitchState(kRun);
  });
  Vehicle::OnCreate();
}

void TruckAuto::Transport(int count) {
  if (CurrentState() == kIdle) Order(count);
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

void TruckAuto::OnUnload() { SendNotification(IDLE_CHUNK_START); }

void TruckAuto::FlyBrickTo(int index, Vec3 position) {
  // The top of the load goes to the bottom of the pile. A place that the load has no brick for stays empty.
  const auto slot = static_cast<int>(bricks.size()) - 1 - index;
  if (index < 0 || slot < 0) return;
  const Ref<Node> brick = bricks[slot];
  --cargo;
  tween::Move(brick, position, kFlightSeconds).OnComplete(this, [brick, index] {
    brick->SetActive(false);
    SendNotification(IDLE_CHUNK_ARRIVE, index);
  });
}

}  // namespace tovik
