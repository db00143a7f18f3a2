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
  /// The engine's player class on the native side, and the class of the object that a static field of a native class
  /// holds (empty for none): the sound pool is made with the running activity found through them.
  std::string nativePlayerClass;
  std::function<std::string(std::string_view className, std::string_view field)> nativeStatic =
      [](std::string_view, std::string_view) { return std::string(); };
};

FrameworkHooks& Hooks();

}  // namespace tovik
