/*
 * Keeps the game's view of its sound apart from the device: the track, its state, the volume and
 * the recent effects are held here, while the mixer, if one is open, does the playing. Calls that
 * need a file go through `ToMixer`, which looks up the name and then forwards the operation.
 * `Open` passes the kept volume and a playing track on to the mixer.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/audio/sound_files.h"

namespace tovik {
namespace {

constexpr size_t kRecentEffectCount = 128;

enum class MusicState { Stopped, Playing, Paused };

std::string musicName;
MusicState musicState = MusicState::Stopped;
float musicVolume = 1;
std::deque<std::string> recentEffects;

/// Checks the name, and hands its file to the mixer if there is one. Returns whether the sound exists.
template <class... Arguments>
bool ToMixer(void (Mixer::*operation)(const Mixer::File&, Arguments...), std::string_view name,
             Arguments... arguments) {
  // The lookup comes before the mixer check, so an unknown name is recorded and returns false in a
  // silent game too.
  const Mixer::File* file = RequireSound(name);
  if (file && Mixer::Get()) (Mixer::Get()->*operation)(*file, arguments...);
  return file;
}

}  // namespace

bool Audio::Open() {
  if (!Mixer::Open()) return false;
  SetMusicVolume(musicVolume);
  if (IsMusicPlaying()) ToMixer(&Mixer::PlayMusic, musicName);
  return true;
}

void Audio::Close() { Mixer::Close(); }

void Audio::PlayMusic(std::string_view name) {
  // Stopping first means that an unknown name still ends the old track and leaves the state
  // stopped, though `MusicName` already gives the new name.
  StopMusic();
  musicName = name;
  if (ToMixer(&Mixer::PlayMusic, musicName)) musicState = MusicState::Playing;
}

void Audio::StopMusic() {
  musicState = MusicState::Stopped;
  if (Mixer* mixer = Mixer::Get()) mixer->StopMusic();
}

void Audio::SetMusicPaused(bool paused) {
  // Without this, resuming after a stop would report music as playing.
  if (musicState == MusicState::Stopped) return;
  musicState = paused ? MusicState::Paused : MusicState::Playing;
  if (Mixer* mixer = Mixer::Get()) mixer->SetMusicPaused(paused);
}

void Audio::SetMusicVolume(float volume) {
  musicVolume = std::clamp(volume, 0.f, 1.f);
  if (Mixer* mixer = Mixer::Get()) mixer->SetMusicVolume(musicVolume);
}

float Audio::MusicVolume() { return musicVolume; }

const std::string& Audio::MusicName() { return musicName; }

bool Audio::IsMusicPlaying() { return musicState == MusicState::Playing; }

void Audio::PlayEffect(std::string_view name, float volume) {
  // A known effect is listed even without a device; the 129th entry pushes out the first.
  if (!ToMixer(&Mixer::PlayEffect, name, volume)) return;
  recentEffects.emplace_back(name);
  if (recentEffects.size() > kRecentEffectCount) recentEffects.pop_front();
}

void Audio::StopEffect(std::string_view name) { ToMixer(&Mixer::StopEffect, name); }

void Audio::Preload(std::string_view name) { ToMixer(&Mixer::Preload, name); }

void Audio::Unload(std::string_view name) { ToMixer(&Mixer::Unload, name); }

bool Audio::Exists(std::string_view name) { return FindSound(name); }

const std::deque<std::string>& Audio::RecentEffects() { return recentEffects; }

void Audio::ClearRecentEffects() { recentEffects.clear(); }

}  // namespace tovik
