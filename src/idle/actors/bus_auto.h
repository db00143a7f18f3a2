#pragma once

#include "idle/actors/vehicle.h"

namespace tovik {

/// Brings workers, and waits until the site has let the last one off.
class BusAuto final : public Vehicle {
 public:
  BusAuto();

  /// Replaces the number of workers still to be brought, and sets off if it is waiting.
  void Transport(int workers);
  /// One gets off; returns where.
  Vec3 LetOff();

  /// Workers still on board.
  int passengerNumber = 0;

 private:
  void Bind(Binder& bind) override;
  void OnDestroy() override;
  int Cargo() const override { return passengerNumber; }
  void ClearCargo() override { passengerNumber = 0; }

  Ref<Node> hangpoint;
};

}  // namespace tovik
