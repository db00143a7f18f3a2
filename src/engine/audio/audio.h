#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace tovik {

/// Music and sound effects by name ("click", "music/map1"); docs/sound.md says how a name is found.
///
/// Until `Open` has found a device nothing is loaded or heard, yet every call keeps its state, so the game behaves the
/// same with and without sound. An unknown name is a recorded error either way. Volumes run from 0 to 1.
class Audio {
 public:
  /// Returns false, and leaves the game silent, if there is no audio device.
  static bool Open();
  static void Close();

  /// Starts the one looping track from its beginning, in place of the current one. It outlives scenes.
  static void PlayMusic(std::string_view name);
  static void StopMusic();
  static void SetMusicPaused(bool paused);
  static void SetMusicVolume(float volume);
  static float MusicVolume();
  /// The track last asked for, even once it has been stopped.
  static const std::string& MusicName();
  /// False while stopped or paused.
  static bool IsMusicPlaying();

  /// Plays once, on one of five streams; when all are busy the oldest sound gives way.
  static void PlayEffect(std::string_view name, float volume = 1);
  static void StopEffect(std::string_view name);
  /// Loads an effect ahead of its first use.
  static void Preload(std::string_view name);
  /// Frees an effect; it is loaded again if it is played later.
  static void Unload(std::string_view name);
  static bool Exists(std::string_view name);

  /// The names of the latest effects as they were asked for, oldest first.
  static const std::deque<std::string>& RecentEffects();
  static void ClearRecentEffects();
};

}  // namespace tovik
