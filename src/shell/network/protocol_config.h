#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "framework/facade/singleton.h"

namespace tovik {

/// The shipped table of what can be said to the server: protocol key -> {"cmd", "params", "notice"}.
class ProtocolConfig : public Singleton<ProtocolConfig> {
 public:
  /// A row's notice is this followed by its key; several screens listen for such names directly.
  static constexpr std::string_view kNoticePrefix = "Notice_";

  /// The table of the one instance, loaded when it is made; not to be edited. A row whose notice is not the prefix and
  /// its key is a recorded error.
  static const Json& Protocols() { return Instance().protocols; }
  /// The notice that carries the results of a key's replies or pushes. Throws for an unknown key.
  static std::string NoticeOf(std::string_view key) { return Protocols()[key]["notice"].AsString(); }

 private:
  friend class Singleton<ProtocolConfig>;
  ProtocolConfig();

  Json protocols;
};

}  // namespace tovik
