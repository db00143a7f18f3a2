#pragma once

#include <string_view>

namespace tovik {

/// The crash-report service. Nothing leaves a desktop, so it does nothing; `Errors` is the record to read there.
class CrashReporter {
 public:
  /// The application id is the setting "crash_report_id".
  static void Init([[maybe_unused]] std::string_view applicationId, [[maybe_unused]] std::string_view version) {}
  static void SetUserId(int) {}
};

}  // namespace tovik
