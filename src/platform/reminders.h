#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/json.h"

namespace tovik {

/// The phone's local notifications. The desktop shows none: it keeps the schedule in a small file of the data folder.
class Reminders {
 public:
  /// How a reminder presents itself.
  struct Style {
    /// Red, green, blue and alpha.
    std::array<int, 4> color{0, 0, 0, 255};
    bool sound = true, vibrate = false, lights = true;
    /// Empty for none, as for the default sound.
    std::string_view bigIcon, soundName;
    std::string_view channel = "default";
  };

  /// Replaces an earlier reminder with that id. It has no actions.
  static void Schedule(int id, int64_t delayMs, std::string_view title, std::string_view message, const Style& style);
  static void Cancel(int id);
  /// By id: {"due" (milliseconds since 1970), "title", "message", "style"}.
  static Json Scheduled();
};

}  // namespace tovik
