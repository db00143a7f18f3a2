#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/json.h"

namespace tovik {

/// The framework's few calls into the subsystems above it. The application sets them at start-up; a test may put its
/// own in their place.
struct FrameworkHooks {
  std::function<std::string(std::string_view kind)> skinLocation = [](std::string_view) { return "Skin1/"; };
  /// `onReply` may be empty.
  std::function<void(std::string_view key, const Json& params, Callback<const Json&> onReply)> request =
      [](std::string_view, const Json&, const Callback<const Json&>&) {};
  /// The table of what can be said to the server, by protocol key.
  std::function<const Json&()> protocols = []() -> const Json& {
    static const Json none = Json();
    return none;
  };
  /// Lets go of what the old scene had loaded.
  Action releaseResources = [] {};
  /// Lets go of what nothing refers to any more.
  Action unloadUnusedAssets = [] {};
};

FrameworkHooks& Hooks();

}  // namespace tovik
