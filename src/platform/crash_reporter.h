#pragma once

#include <string_view>

namespace tovik {

/// The crash-report service. Nothing leaves a desktop, so it does nothing; `Errors` is the record to read there.
class CrashReporter {
 public:
  /// The application id is the setting "crash_report_id"; reports name the channel, the version and the player.
  static void Init([[maybe_unused]] std::string_view applicationId, [[maybe_unused]] std::string_view version,
                   [[maybe_unused]] int userId, [[maybe_unused]] std::string_view channel = "desktop") {}
  static void SetUserId(int) {}
};

}  // namespace tovik
