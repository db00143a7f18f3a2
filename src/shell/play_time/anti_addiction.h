#pragma once

#include <string_view>

#include "engine/core/json.h"

namespace tovik {

/// The limits on minors' play time and spending that some markets demand, and the real-name check that lifts them.
/// The desktop's native layer sends no play-time answer, so nobody is limited.
class AntiAddiction {
 public:
  /// The argument of `HallAddictionLimit`.
  enum class Notice { LimitReached, TimeLeft, Spending };

  /// The last play-time answer; all of its values are texts.
  static inline Json antiAddictionData;

  static void updateAntiAddictionInfo(const Json& answer);
  /// Opens the limit window unless the player is a verified adult; returns whether it did.
  static bool showAntiAddictionInfo();

  /// Has the native layer check them, and tells the player the outcome. Neither is stored or logged.
  static void CheckRealName(std::string_view idNumber, std::string_view name);
  /// Lets a level's intro go on, if one of the windows has held it up.
  static void ResumeLevelIntro();
};

}  // namespace tovik
