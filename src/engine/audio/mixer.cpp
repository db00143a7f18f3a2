#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/errors.h"

namespace tovik {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kEffectStreams = 5;
constexpr int kEffectGroup = 1;
constexpr int kForever = -1;

std::unique_ptr<Mixer> instance;

int ToMixerVolume(float volume) { return std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME); }

void RecordLoadFailure(const Mixer::File& file) {
  Errors::Record(fmt::format("Cannot load the sound {}: {}", file.string(), Mix_GetError()));
}

}  // namespace

Mixer* Mixer::Get() { return instance.get(); }

bool Mixer::Open() {
  if (instance) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kEffectStreams);
  Mix_GroupChannels(0, kEffectStreams - 1, kEffectGroup);
  instance.reset(new Mixer);
  return true;
}

void Mixer::Close() { instance.reset(); }

Mixer::~Mixer() {
  StopMusic();
  for (const auto& [file, chunk] : chunks) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::PlayMusic(const File& file) {
  StopMusic();
  music = Mix_LoadMUS(file.c_str());
  if (!music) return RecordLoadFailure(file);
  Mix_PlayMusic(music, kForever);
}

void Mixer::StopMusic() { Mix_FreeMusic(std::exchange(music, nullptr)); }

void Mixer::SetMusicPaused(bool paused) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

void Mixer::SetMusicVolume(float volume) { Mix_VolumeMusic(ToMixerVolume(volume)); }

Mix_Chunk* Mixer::Load(const File& file) {
  const auto [entry, isNew] = chunks.try_emplace(file);
  if (isNew) {
    entry->second = Mix_LoadWAV(file.c_str());
    if (!entry->second) RecordLoadFailure(file);
  }
  return entry->second;
}

void Mixer::Unload(const File& file) {
  // A scene's last sound rings on into the next scene rather than being cut off.
  if (!ChannelsOf(file).empty()) return;
  if (const auto entry = chunks.extract(file)) Mix_FreeChunk(entry.mapped());
}

void Mixer::PlayEffect(const File& file, float volume) {
  Mix_Chunk* chunk = Load(file);
  if (!chunk) return;
  // Asked in this order, because a stream may fall silent between the two questions.
  const int oldest = Mix_GroupOldest(kEffectGroup);
  const int free = Mix_GroupAvailable(kEffectGroup);
  const int channel = free >= 0 ? free : oldest;
  Mix_Volume(channel, ToMixerVolume(volume));
  Mix_PlayChannel(channel, chunk, 0);
}

void Mixer::StopEffect(const File& file) {
  for (const int channel : ChannelsOf(file)) {
    if (channel < kEffectStreams) Mix_HaltChannel(channel);
  }
}

void Mixer::StartLoop(const void* owner, const File& file, float volume) {
  StopLoop(owner);
  Mix_Chunk* chunk = Load(file);
  if (!chunk) return;
  const size_t index = std::ranges::find(loopOwners, nullptr) - loopOwners.begin();
  if (index == loopOwners.size()) {
    loopOwners.emplace_back();
    Mix_AllocateChannels(kEffectStreams + loopOwners.size());
  }
  loopOwners[index] = owner;
  Mix_Volume(kEffectStreams + index, ToMixerVolume(volume));
  Mix_PlayChannel(kEffectStreams + index, chunk, kForever);
}

void Mixer::StopLoop(const void* owner) {
  const auto slot = std::ranges::find(loopOwners, owner);
  if (slot == loopOwners.end()) return;
  *slot = nullptr;
  Mix_HaltChannel(kEffectStreams + (slot - loopOwners.begin()));
}

std::vector<int> Mixer::ChannelsOf(const File& file) const {
  std::vector<int> channels;
  const auto entry = chunks.find(file);
  if (entry == chunks.end()) return channels;
  for (int channel = 0; channel < kEffectStreams + std::ssize(loopOwners); ++channel) {
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == entry->second) channels.push_back(channel);
  }
  return channels;
}

}  // namespace tovik
