#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/sound/audio_center.h"

namespace tovik {

/// The game's way to the native sound pool; every effect of the game is played and freed through it. The pool is made
/// on first use, for the activity that the engine's player class names.
class AndroidAudioPlayer {
 public:
  /// The engine's player class on the native side.
  static inline std::string playerClass;
  /// The running activity, taken from the player class's static field of that name.
  static inline std::string currentActivity;
  /// The pool, once made.
  static inline std::optional<AudioCenter> soundObj;

  static void playSound(std::string_view soundFile, float volume);
  /// Loads a sound ahead of its first use and gives its number in the pool.
  static int loadSound(std::string_view soundName);
  /// Loads again every sound that the pool has given a number.
  static void loadAllSounds();
  static void unloadSound(std::string_view soundFile);
  static void stopSound(std::string_view soundFile);
  /// Frees every sound of the pool ("unloadAll").
  static void clear();

 private:
  static AudioCenter& SoundObj();
};

}  // namespace tovik
