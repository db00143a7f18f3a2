#pragma once

#include <string_view>

#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/scene/timer.h"

namespace tovik {

class BackgroundMusic;

/// The player's three switches, the one music track, and the way to every sound effect.
class GameSetting {
 public:
  /// The stored settings as read; `save` writes the switches into it and keeps its other fields.
  static inline Json commonSetting;
  static inline bool isMusic = true;
  static inline bool isEffect = true;
  /// Only the chat and the settings windows read it.
  static inline bool isChat = true;
  /// Stands in for stored settings that are missing or unreadable.
  static constexpr std::string_view defaultSetting = R"({"timeDiff":0,"isMusic":1,"isEffect":1,"isChat":1})";
  /// The music, on the node "background_music" that outlives every scene.
  static inline Ref<BackgroundMusic> _bgAudioSource;
  static inline bool isInit = false;
  static constexpr float hallVolumeMax = 0.3f;
  static constexpr float gameVolumeMax = 0.7f;
  /// Seconds of a fade-out; the track is cut off long before, at a tenth of full volume.
  static constexpr float durationTime = 0.2f;
  /// The running fade-out.
  static inline Timer time;
  static constexpr std::string_view soundPrefabPath = "Skin1/prefabs/sound_prefabs/SoundPrefab";
  /// The track is the hall's, not a level's.
  static inline bool isHallBg = true;

  /// Reads the stored switches and makes the music's node, once.
  static void init();
  /// Nothing else stores the switches.
  static void save();
  /// The settings windows store the switches as they go.
  static void onDestroy();

  /// Sets `isMusic`, and starts the track or fades it out.
  static void SetMusicState(bool state);
  /// Takes `KvConst::BACKGROUND_MUSIC` or `KvConst::GAMEPLAY_MUSIC`; any other track keeps the present volume. The
  /// track is found in the skin folder of its kind.
  static void replaceClip(std::string_view clipFile);
  static void fadeOutClip();
  static void stopMusic();

  /// Both do nothing while effects are off. An effect never loops.
  static void PlayEffect(std::string_view clipFile, bool isLoop = false);
  static void StopSound(std::string_view clipFile);

 private:
  /// The music's source; made here if nothing has made it yet.
  static BackgroundMusic& Source();
};

}  // namespace tovik
