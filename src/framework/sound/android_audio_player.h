#pragma once

#include <string_view>

namespace tovik {

/// The game's way to the sound pool (`AudioCenter`); every effect of the game is played and freed through it.
class AndroidAudioPlayer {
 public:
  static void playSound(std::string_view soundFile, float volume);
  /// Loads a sound ahead of its first use and gives its number in the pool.
  static int loadSound(std::string_view soundName);
  static void unloadSound(std::string_view soundFile);
  static void stopSound(std::string_view soundFile);
  /// Loads again every sound that the pool has given a number.
  static void loadAllSounds();
  /// Frees every sound of the pool ("unloadAll").
  static void clear();
};

}  // namespace tovik
