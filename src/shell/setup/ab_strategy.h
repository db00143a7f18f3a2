#pragma once

#include "engine/core/json.h"

namespace tovik {

/// Keeps `ABStrategyModel` in step with the group that the server puts the player in. The group is asked for once,
/// unless a binding demands it again.
class ABStrategy {
 public:
  /// Goes back to the shipped settings when the group's serial is not one that this version knows.
  static void CheckABStrategy();
  static void SendABStrategy();
  static void OnBound(const Json& bindResult);
  static void UseABStrategy(const Json& reply);
};

}  // namespace tovik
