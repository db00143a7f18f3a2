#include "framework/sound/audio_center.h"

#include <map>
#include <string>

#include "engine/audio/audio.h"

namespace tovik {
namespace {

std::map<std::string, int, std::less<>>& SoundIds() {
  static std::map<std::string, int, std::less<>> ids;
  return ids;
}

}  // namespace

void AudioCenter::play(std::string_view soundFile, float volume) { Audio::PlayEffect(soundFile, volume); }

int AudioCenter::load(std::string_view soundName) {
  Audio::Preload(soundName);
  auto& ids = SoundIds();
  const auto found = ids.find(soundName);
  if (found != ids.end()) return found->second;
  const int id = static_cast<int>(ids.size()) + 1;
  ids.emplace(soundName, id);
  return id;
}

void AudioCenter::unload(std::string_view soundFile) { Audio::Unload(soundFile); }

void AudioCenter::stop(std::string_view soundFile) { Audio::StopEffect(soundFile); }

void AudioCenter::loadAllSounds() {
  for (const auto& [name, id] : SoundIds()) Audio::Preload(name);
}

void AudioCenter::unloadAll() {
  for (const auto& [name, id] : std::exchange(SoundIds(), {})) Audio::Unload(name);
}

}  // namespace tovik
