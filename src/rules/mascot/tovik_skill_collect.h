#pragma once

#include "engine/core/json.h"

namespace tovik {

/// The mascot's skill meter. TODO(rules/mascot): there is none yet.
class TovikSkillCollect {
 public:
  /// Sets the meter of this level up from its "TovikSkill" block; none means that there is no meter.
  static void Init([[maybe_unused]] const Json& block) {}
  static bool IsBombInAir() { return false; }
  /// The level must not be decided yet: pieces fly to the meter, the bomb is in the air, or it is about to be thrown.
  static bool IsPending() { return false; }
};

}  // namespace tovik
