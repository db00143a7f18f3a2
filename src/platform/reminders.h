#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/json.h"

namespace tovik {

/// The phone's local notifications. The desktop shows none: it keeps the schedule in a small file of the data folder.
class Reminders {
 public:
  /// Replaces an earlier reminder with that id.
  static void Schedule(int id, int64_t delayMs, std::string_view title, std::string_view message);
  static void Cancel(int id);
  /// By id: {"due" (milliseconds since 1970), "title", "message"}.
  static Json Scheduled();
};

}  // namespace tovik
