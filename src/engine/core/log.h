#pragma once

#include <deque>
#include <string>
#include <typeinfo>

namespace tovik {

#ifdef TOVIK_DEBUG_BUILD
inline constexpr bool kDebugBuild = true;
#else
/// A developer's build (the dev and sanitize presets) also records the warnings meant only for developers.
inline constexpr bool kDebugBuild = false;
#endif

/// The developer's log: free-form lines of what the game did, such as a shared service being made. Unlike `Errors`
/// nothing here is a fault. The latest lines are kept for tools and tests; the standard error stream sees them only
/// when echo is on, which it is not in play.
class DevLog {
 public:
  static void Write(std::string line);
  /// Oldest first.
  static const std::deque<std::string>& Lines();
  static void Clear();
  static void SetEcho(bool echo);
};

/// The name of a class without its namespace: "EventManager".
std::string ShortTypeName(const std::type_info& type);
/// With its namespaces, less any anonymous one: "tovik::EventManager".
std::string FullTypeName(const std::type_info& type);

}  // namespace tovik
