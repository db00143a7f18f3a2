#pragma once

#include <string_view>

namespace tovik {

/// The native side's sound pool, at most five effects at once, which `AndroidAudioPlayer` plays through. On the
/// desktop the engine's mixer is the pool.
class AudioCenter {
 public:
  static void play(std::string_view soundFile, float volume);
  /// Loads a sound ahead of its first use and gives its number in the pool, the same number each time.
  static int load(std::string_view soundName);
  static void unload(std::string_view soundFile);
  static void stop(std::string_view soundFile);
  /// Loads again every sound that the pool has given a number.
  static void loadAllSounds();
  /// Frees every sound of the pool and forgets their numbers.
  static void unloadAll();
};

}  // namespace tovik
