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

/// The whole hours of the device's offset from UTC, cut toward zero.
inline int ZoneHours() { return Clock::ZoneOffsetSeconds() / 3600; }

/// The last midnight in a zone of whole hours, in milliseconds since 1970.
inline int64_t StartOfLocalDay(int zoneHours) {
  constexpr int64_t kHourSeconds = 3600, kDaySeconds = 86'400;
  const auto seconds = static_cast<int64_t>(GlobalFunc::CurrentTimeMillis() / 1000);
  return (seconds + zoneHours * kHourSeconds) / kDaySeconds * kDayMillis - zoneHours * kHourSeconds * 1000;
}

}  // namespace tovik
