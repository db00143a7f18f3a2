#pragma once

#include "idle/actors/vehicle.h"

namespace tovik {

/// Brings workers, and waits until the site has let the last one off.
class BusAuto final : public Vehicle {
 public:
  BusAuto() : Vehicle(kAlongX) {}

  /// Replaces the number of workers still to be brought.
  void Transport(int workers) { Order(workers); }
  int PassengerNumber() const { return cargo; }
  /// One gets off; returns where.
  Vec3 LetOff();

 private:
  void Bind(Binder& bind) override;

  Ref<Node> hangpoint;
};

}  // namespace tovik
