#pragma once

#include <string_view>

namespace tovik {

/// The player's three switches, the one music track, and the way to every sound effect.
class GameSetting {
 public:
  static constexpr float kHallVolume = 0.3f;
  static constexpr float kLevelVolume = 0.7f;

  static inline bool isMusic = true;
  static inline bool isEffect = true;
  static inline bool isChat = true;

  /// Reads the stored switches, once.
  static void init();
  /// Nothing else stores the switches.
  static void save();

  /// Sets `isMusic`, and starts the track or fades it out.
  static void SetMusicState(bool state);
  /// Takes `KvConst::BACKGROUND_MUSIC` or `KvConst::GAMEPLAY_MUSIC`; any other track keeps the present volume.
  static void replaceClip(std::string_view clipFile);
  static void fadeOutClip();

  /// Both do nothing while effects are off.
  static void PlayEffect(std::string_view clipFile);
  static void StopSound(std::string_view clipFile);
};

}  // namespace tovik
