/*
 * Passes effects to the engine's audio and numbers the names given to `loadSound`. Playing gives
 * no number, so `loadAllSounds` and `unloadAll` pass over sounds that were only played.
 */
#include "framework/sound/audio_center.h"

#include <utility>

#include "engine/audio/audio.h"

namespace tovik {

void AudioCenter::playSound(std::string_view soundFile, float volume) { Audio::PlayEffect(soundFile, volume); }

int AudioCenter::loadSound(std::string_view soundName) {
  Audio::Preload(soundName);
  const auto found = soundIds.find(soundName);
  if (found != soundIds.end()) return found->second;
  // With two names known the next gets 2 + 1 = 3. `unloadSound` keeps the entry, so no number is
  // given twice before `unloadAll`.
  const int id = static_cast<int>(soundIds.size()) + 1;
  soundIds.emplace(soundName, id);
  return id;
}

void AudioCenter::loadAllSounds() {
  for (const auto& [name, id] : soundIds) Audio::Preload(name);
}

void AudioCenter::unloadSound(std::string_view soundFile) { Audio::Unload(soundFile); }

void AudioCenter::stopSound(std::string_view soundFile) { Audio::StopEffect(soundFile); }

void AudioCenter::unloadAll() {
  for (const auto& [name, id] : std::exchange(soundIds, {})) Audio::Unload(name);
}

}  // namespace tovik
