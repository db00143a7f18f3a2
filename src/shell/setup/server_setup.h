#pragma once

#include <string>

#include "engine/core/json.h"

namespace tovik {

/// Hands what the server configures after each binding to whoever uses it.
class ServerSetup {
 public:
  /// Takes the "profile_setup" reply. A section that is missing or faulty does not affect the others.
  static void CheckSetUpData(const Json& result);
  /// Has `CheckSetUpData` pass that section to `apply` too: in its place among the sections that it knows, else after
  /// them. For a feature's own settings, from a static of its source file; hence the value.
  static bool AddSection(std::string name, void (*apply)(const Json& section));
  /// Takes the two "profile_rule" replies that concern the advertising service, and ignores the rest.
  static void onGetServeConfig(const Json& result);
  /// The rule that switches the advertising service's log; that has nothing to switch.
  static void SetAdsLogSetting(const Json& config);
  /// The rule that names the advertising service's slots. An empty slot id keeps the one in use.
  static void SetAdsSlotIdSetting(const Json& config);
};

}  // namespace tovik
