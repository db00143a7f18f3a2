#pragma once

#include <string_view>

namespace tovik {

/// The last, `Saves`, is the desktop's own: what became of the player's saves.
enum class NativeService { Privacy, Login, Link, Store, RealName, AdStart, AdLoad, AdPlay, Saves };

enum class NativeOutcome {
  /// As a player meets it: a dialog or an advertisement where there is one, else success.
  Ask,
  /// Succeeds at once, without anything on screen.
  Accept,
  /// As if the player had backed out.
  Cancel,
  /// An error; for `AdLoad`, no advertisement to be had.
  Fail,
  /// No answer, ever.
  Silence,
};

/// Lets tests and tools decide how the native layer answers from now on.
class NativeScript {
 public:
  static void Set(NativeService service, NativeOutcome outcome);
  static NativeOutcome Get(NativeService service);
  /// For a service that never asks the player: the answer that fits the script, or the empty text for none.
  static std::string_view Pick(NativeService service, std::string_view success, std::string_view failure);
  /// `Set` in words, as in "ad-load", "fail"; the service "all" sets every one. Throws on an unknown word.
  static void Set(std::string_view service, std::string_view outcome);
};

}  // namespace tovik
