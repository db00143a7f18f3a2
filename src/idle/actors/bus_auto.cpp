#include "idle/actors/bus_auto.h"

namespace tovik {

TOVIK_COMPONENT(BusAuto);

void BusAuto::Bind(Binder& bind) {
  Vehicle::Bind(bind);
  bind("hangpoint", hangpoint);
}

Vec3 BusAuto::LetOff() {
  --cargo;
  return hangpoint->Position();
}

}  // namespace tovik
