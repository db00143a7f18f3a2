#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace tovik {

/// The shipped table of what can be said to the server: protocol key -> {"cmd", "params", "notice"}.
class ProtocolConfig {
 public:
  /// Loaded on first use; not to be edited.
  static const Json& Protocols();
  /// The notice that carries the results of a key's replies or pushes. Throws for an unknown key.
  static std::string NoticeOf(std::string_view key) { return Protocols()[key]["notice"].AsString(); }
};

}  // namespace tovik
