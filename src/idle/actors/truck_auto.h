#pragma once

#include "idle/actors/vehicle.h"

namespace tovik {

/// Brings a new pile. It sends IDLE_CHUNK_START when it has arrived, and leaves after IDLE_CHUNK_CREATED.
class TruckAuto final : public Vehicle {
 public:
  TruckAuto();

  /// Does nothing unless it is waiting.
  void Transport(int count);
  /// Throws the load's `index`th brick from the top to that place of the pile; IDLE_CHUNK_ARRIVE follows when it
  /// lands. A load must hold a brick for every place of the pile.
  void FlyBrickTo(int index, Vec3 position);
  /// Puts every brick of the load back in its place, and shows it.
  void ResetBrickPosition();
  /// Shows or hides everything on the truck.
  void SetBricks(bool flag);

  /// Bricks still to deliver of the present load.
  int brickNumber = 0;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  int Cargo() const override { return brickNumber; }
  void ClearCargo() override { brickNumber = 0; }

  Ref<Node> bricksNode;
  /// From the bottom up, and where each lies.
  std::vector<Ref<Node>> bricks;
  std::vector<Vec3> initpos;
};

}  // namespace tovik
