#pragma once

#include "idle/actors/vehicle.h"

namespace tovik {

/// Brings a new pile. It sends IDLE_CHUNK_START when it has arrived, and leaves after IDLE_CHUNK_CREATED.
class TruckAuto final : public Vehicle {
 public:
  TruckAuto() : Vehicle(kAgainstZ) {}

  /// Does nothing unless it is waiting.
  void Transport(int count);
  /// Throws the load's `index`th brick from the top to that place of the pile; IDLE_CHUNK_ARRIVE follows when it
  /// lands. A load must hold a brick for every place of the pile.
  void FlyBrickTo(int index, Vec3 position);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnIdle() override;
  void OnUnload() override;
  bool IsUnloaded() const override { return isDelivered; }

  /// From the bottom up, and where each lies.
  std::vector<Ref<Node>> bricks;
  std::vector<Vec3> initpos;
  bool isDelivered = false;
};

}  // namespace tovik
