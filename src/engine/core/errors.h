#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovik {

/// The record of everything that went wrong without stopping the game: exceptions from callbacks, missing assets,
/// values of the wrong type. A player never sees it; in tests and tools any entry is a failure.
class Errors {
 public:
  static void Record(std::string message);
  static const std::vector<std::string>& All();
  /// Empties the record; for a test that expects what it finds there.
  static std::vector<std::string> Take();
  /// Also writes each new entry to the standard error stream.
  static void SetEcho(bool echo);
};

/// Runs `action`, recording an exception instead of passing it on. Returns whether it ran to its end.
template <class Action>
bool Guarded(std::string_view context, Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const std::exception& error) {
    Errors::Record(std::string(context) + ": " + error.what());
    return false;
  }
}

}  // namespace tovik
