#pragma once

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace tovik {

/// The mascot's skill meter. TODO(rules/mascot): there is none yet.
class TovikSkillCollect {
 public:
  /// Sets the meter of this level up from its "TovikSkill" block; none means that there is no meter.
  static void Init([[maybe_unused]] const Json& block) {}
  /// Whether a copy of a piece of that goal type is to fly to the meter, and where to, in the world.
  static bool MatchCollect([[maybe_unused]] int goalType) { return false; }
  static Vec3 GoalPosition() { return {}; }
  static bool IsBombInAir() { return false; }
  /// The level must not be decided yet: pieces fly to the meter, the bomb is in the air, or it is about to be thrown.
  static bool IsPending() { return false; }
};

}  // namespace tovik
