/*
 * Reads the wall clock and turns moments and durations into text. Local time is made by adding the
 * zone offset to UTC seconds and splitting the sum as if it were UTC. ParseTime cuts milliseconds
 * to whole seconds and lays them out through HoursMinutesSeconds, Units or Padded. FormatDateTime
 * fills a pattern from a date that is already split.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "framework/helpers/global_func.h"

namespace tovik::GlobalFunc {
namespace {

constexpr int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

// The sign is written apart so that it takes up no digit: -5 at two digits gives "-05".
std::string Padded(int64_t number, int digits) {
  return fmt::format("{}{:0{}}", number < 0 ? "-" : "", std::abs(number), std::max(digits, 1));
}

// At two digits 3725 s gives "01:02:05", or "01h02m" with units, which drops the seconds. Below a
// minute the bare seconds come back either way. Hours do not wrap into days.
std::string HoursMinutesSeconds(int64_t total, int digits, bool withUnits) {
  const int64_t hours = total / kHour, minutes = total / kMinute % 60;
  const std::string h = Padded(hours, digits), m = Padded(minutes, digits);
  std::string s = Padded(total % 60, digits);
  if (hours < 1 && minutes < 1) return s;
  if (withUnits) return (hours >= 1 ? h + "h" : "") + (minutes >= 1 ? m + "m" : "");
  return (hours >= 1 ? h + ":" : "") + m + ":" + s;
}

/// Days, hours of the day, minutes and seconds, each where it is not 0.
std::string Units(int64_t total, int digits, bool largestOnly) {
  const std::pair<int64_t, char> units[] = {
      {total / kDay, 'd'}, {total / kHour % 24, 'h'}, {total / kMinute % 60, 'm'}, {total % 60, 's'}};
  std::string text;
  for (const auto& [count, unit] : units) {
    // Negative counts are skipped too, so a total of 0 or less gives an empty text.
    if (count < 1) continue;
    text += Padded(count, digits) + unit;
    if (largestOnly) break;
  }
  return text;
}

}  // namespace

int64_t CurrentTimeMillis() { return Clock::WallMs(); }

double CurrentTimeSec() { return static_cast<double>(Clock::WallMs()) / 1000; }

// The offset is cut to whole hours here, 19800 s counting as 18000, while GetTimeStamp adds it in
// full.
int CurrentLocalDays() {
  return static_cast<int>((Clock::WallMs() / 1000 + Clock::ZoneOffsetSeconds() / kHour * kHour) / kDay);
}

// The result is already shifted to local time, so passing it to ToLocalDateTime would add the
// offset twice.
int64_t GetTimeStamp() { return std::llround(CurrentTimeSec()) + Clock::ZoneOffsetSeconds(); }

LocalDateTime ToLocalDateTime(int64_t utcSeconds) {
  namespace chrono = std::chrono;
  const chrono::sys_seconds local{chrono::seconds(utcSeconds + Clock::ZoneOffsetSeconds())};
  // Rounding down, not towards zero, keeps times before 1970 right: -1 s falls on the day before,
  // at 23:59:59.
  const chrono::sys_days midnight = chrono::floor<chrono::days>(local);
  const chrono::year_month_day date(midnight);
  const auto sinceMidnight = static_cast<int>((local - midnight).count());
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = sinceMidnight / 3600,
          .minute = sinceMidnight / 60 % 60,
          .second = sinceMidnight % 60,
          .weekday = static_cast<int>(chrono::weekday(midnight).c_encoding())};
}

LocalDateTime GetNewLocalDataTime(int64_t seconds) { return ToLocalDateTime(Clock::WallMs() / 1000 + seconds); }

// Tokens are case sensitive, "MM" being the month and "mm" the minute, and are padded to their own
// length: month 3 gives "03". Anything else, a single "M" included, is copied as it stands.
std::string FormatDateTime(const LocalDateTime& time, std::string_view pattern) {
  const std::pair<std::string_view, int> parts[] = {{"yyyy", time.year}, {"MM", time.month},  {"dd", time.day},
                                                    {"HH", time.hour},   {"mm", time.minute}, {"ss", time.second}};
  std::string text;
  while (!pattern.empty()) {
    const auto part = std::ranges::find_if(parts, [&](const auto& entry) { return pattern.starts_with(entry.first); });
    if (part == std::end(parts)) {
      text += pattern.front();
      pattern.remove_prefix(1);
      continue;
    }
    text += fmt::format("{:0{}}", part->second, part->first.size());
    pattern.remove_prefix(part->first.size());
  }
  return text;
}

std::string ParseTime(ShowFormat format, int showLength, int64_t millisec, bool isFormat) {
  int64_t total = millisec / 1000;
  switch (format) {
    case ShowFormat::hms:
      return HoursMinutesSeconds(total, showLength, isFormat);
    case ShowFormat::ms:
      return (total >= kMinute ? Padded(total / kMinute, showLength) + ":" : "") + Padded(total % 60, showLength);
    case ShowFormat::dh_m:
      // The seconds are shown, so the minutes are the whole ones that have passed.
      return Units(total, showLength, false);
    // 61 s is raised to 120 and shows "02m" at two digits. From an hour on the remainder is cut,
    // so 7199 s shows "01h".
    default:
      // Only the largest unit is shown: a part minute counts as a whole one, and 59 min 30 s carries into "01h".
      if (total > kMinute && total < kHour) total = (total + kMinute - 1) / kMinute * kMinute;
      return Units(total, showLength, true);
  }
}

}  // namespace tovik::GlobalFunc
