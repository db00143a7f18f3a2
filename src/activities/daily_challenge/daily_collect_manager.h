#pragma once

#include "framework/facade/singleton.h"

namespace tovik {

/// Counts what the daily challenge asks for during a level. TODO(activities/daily_challenge): it asks for nothing yet.
class DailyCollectManager : public Singleton<DailyCollectManager> {
 public:
  int collectType = 0;

  void Collect([[maybe_unused]] int type, [[maybe_unused]] Vec3 worldPosition, [[maybe_unused]] int count) {}
};

}  // namespace tovik
