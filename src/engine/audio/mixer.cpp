#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/errors.h"
#include "engine/core/shared_library.h"

namespace tovik {
namespace {

/// The mixing library, opened with the first mixer: a run that plays no sound never loads it, nor the codecs and
/// synthesisers behind it, which make up a good part of the time a new process spends loading libraries.
struct Library final : SharedLibrary {
  Library() : SharedLibrary("libSDL2_mixer-2.0.so.0") {}

  void BindAll() override {
    Bind(OpenAudio, "Mix_OpenAudio");
    Bind(CloseAudio, "Mix_CloseAudio");
    Bind(AllocateChannels, "Mix_AllocateChannels");
    Bind(GroupChannels, "Mix_GroupChannels");
    Bind(GroupOldest, "Mix_GroupOldest");
    Bind(GroupAvailable, "Mix_GroupAvailable");
    Bind(LoadWAV, "Mix_LoadWAV");
    Bind(FreeChunk, "Mix_FreeChunk");
    Bind(LoadMUS, "Mix_LoadMUS");
    Bind(FreeMusic, "Mix_FreeMusic");
    Bind(PlayMusic, "Mix_PlayMusic");
    Bind(PauseMusic, "Mix_PauseMusic");
    Bind(ResumeMusic, "Mix_ResumeMusic");
    Bind(VolumeMusic, "Mix_VolumeMusic");
    Bind(Volume, "Mix_Volume");
    Bind(PlayChannel, "Mix_PlayChannel");
    Bind(HaltChannel, "Mix_HaltChannel");
    Bind(Playing, "Mix_Playing");
    Bind(GetChunk, "Mix_GetChunk");
  }

  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_GroupChannels) GroupChannels = nullptr;
  decltype(&Mix_GroupOldest) GroupOldest = nullptr;
  decltype(&Mix_GroupAvailable) GroupAvailable = nullptr;
  decltype(&Mix_LoadWAV) LoadWAV = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_LoadMUS) LoadMUS = nullptr;
  decltype(&Mix_FreeMusic) FreeMusic = nullptr;
  decltype(&Mix_PlayMusic) PlayMusic = nullptr;
  decltype(&Mix_PauseMusic) PauseMusic = nullptr;
  decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
  decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_GetChunk) GetChunk = nullptr;
};

Library mix;

/// The system's sound library, which the window library opens for itself when it looks for a device.
struct Alsa final : SharedLibrary {
  using Complaint = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);

  Alsa() : SharedLibrary("libasound.so.2") {}
  void BindAll() override { Bind(SetErrorHandler, "snd_lib_error_set_handler"); }

  int (*SetErrorHandler)(Complaint) = nullptr;
};

/// Of the library's own form, which takes its words as a C format.
void Unheard(const char*, int, const char*, int, const char*, ...) {}

/// Where there is no sound card, the system's library writes a line for every device that it tries: the game says
/// instead, once, that it plays without sound.
void SilenceSystemSound() {
  static Alsa alsa;
  if (alsa.Load()) alsa.SetErrorHandler(&Unheard);
}

bool Unavailable(std::string_view step) {
  fmt::print(stderr, "No sound device can be used ({}: {}); the game plays without sound\n", step, SDL_GetError());
  return false;
}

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
  if (!mix.Load()) {
    Errors::Record(fmt::format("Cannot open the sound mixer: {}", mix.Failure()));
    return false;
  }
  SilenceSystemSound();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Unavailable("no driver");
  if (mix.OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return Unavailable("no device");
  }
  mix.AllocateChannels(kEffectStreams);
  mix.GroupChannels(0, kEffectStreams - 1, kEffectGroup);
  instance.reset(new Mixer);
  return true;
}

void Mixer::Close() { instance.reset(); }

Mixer::~Mixer() {
  StopMusic();
  for (const auto& [file, chunk] : chunks) mix.FreeChunk(chunk);
  mix.CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::PlayMusic(const File& file) {
  StopMusic();
  music = mix.LoadMUS(file.c_str());
  if (!music) return RecordLoadFailure(file);
  mix.PlayMusic(music, kForever);
}

void Mixer::StopMusic() { mix.FreeMusic(std::exchange(music, nullptr)); }

void Mixer::SetMusicPaused(bool paused) { paused ? mix.PauseMusic() : mix.ResumeMusic(); }

void Mixer::SetMusicVolume(float volume) { mix.VolumeMusic(ToMixerVolume(volume)); }

Mix_Chunk* Mixer::Load(const File& file) {
  const auto [entry, isNew] = chunks.try_emplace(file);
  if (isNew) {
    entry->second = mix.LoadWAV(file.c_str());
    if (!entry->second) RecordLoadFailure(file);
  }
  return entry->second;
}

void Mixer::Unload(const File& file) {
  // A scene's last sound rings on into the next scene rather than being cut off.
  if (!ChannelsOf(file).empty()) return;
  if (const auto entry = chunks.extract(file)) mix.FreeChunk(entry.mapped());
}

void Mixer::PlayEffect(const File& file, float volume) {
  Mix_Chunk* chunk = Load(file);
  if (!chunk) return;
  // Asked in this order, because a stream may fall silent between the two questions.
  const int oldest = mix.GroupOldest(kEffectGroup);
  const int free = mix.GroupAvailable(kEffectGroup);
  const int channel = free >= 0 ? free : oldest;
  mix.Volume(channel, ToMixerVolume(volume));
  mix.PlayChannel(channel, chunk, 0);
}

void Mixer::StopEffect(const File& file) {
  for (const int channel : ChannelsOf(file)) {
    if (channel < kEffectStreams) mix.HaltChannel(channel);
  }
}

void Mixer::StartLoop(const void* owner, const File& file, float volume) {
  StopLoop(owner);
  Mix_Chunk* chunk = Load(file);
  if (!chunk) return;
  const size_t index = std::ranges::find(loopOwners, nullptr) - loopOwners.begin();
  if (index == loopOwners.size()) {
    loopOwners.emplace_back();
    mix.AllocateChannels(kEffectStreams + loopOwners.size());
  }
  loopOwners[index] = owner;
  mix.Volume(kEffectStreams + index, ToMixerVolume(volume));
  mix.PlayChannel(kEffectStreams + index, chunk, kForever);
}

void Mixer::StopLoop(const void* owner) {
  const auto slot = std::ranges::find(loopOwners, owner);
  if (slot == loopOwners.end()) return;
  *slot = nullptr;
  mix.HaltChannel(kEffectStreams + (slot - loopOwners.begin()));
}

std::vector<int> Mixer::ChannelsOf(const File& file) const {
  std::vector<int> channels;
  const auto entry = chunks.find(file);
  if (entry == chunks.end()) return channels;
  for (int channel = 0; channel < kEffectStreams + std::ssize(loopOwners); ++channel) {
    if (mix.Playing(channel) && mix.GetChunk(channel) == entry->second) channels.push_back(channel);
  }
  return channels;
}

}  // namespace tovik
