#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace tovik {

/// Where analytics end on the desktop: one JSON line a record in a file of the data folder. A full file replaces the
/// one before it, so there are never more than two. A disk that refuses loses records and nothing else.
class AnalyticsSink {
 public:
  static constexpr std::string_view kFile = "native/analytics.log";
  static constexpr std::string_view kOlderFile = "native/analytics.old.log";
  static constexpr size_t kMaxFileBytes = 1 << 20;

  /// `channel` is "bi", "operating", "firebase" or "attribution"; `json` is a JSON text or empty.
  static void Add(std::string_view channel, std::string_view event, std::string_view json);

  /// The lines of both files, oldest first: {"time", "channel", "event", "data"}.
  static std::vector<Json> Read();
  /// The "data" of the analytics records with that id.
  static std::vector<Json> Find(int eventId);
};

}  // namespace tovik
