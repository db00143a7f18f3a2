#pragma once

#include <cstdint>

#include "engine/core/clock.h"
#include "framework/helpers/global_func.h"

namespace tovik {

inline constexpr int64_t kDayMillis = 86'400'000;

/// The last local midnight, in milliseconds since 1970. Only the whole hours of the zone count.
inline int64_t StartOfLocalDay() {
  constexpr int kHourSeconds = 3600;
  const int64_t zoneSeconds = Clock::ZoneOffsetSeconds() / kHourSeconds * kHourSeconds;
  return GlobalFunc::CurrentLocalDays() * kDayMillis - zoneSeconds * 1000;
}

}  // namespace tovik
