/*
 * Holds only the clip's name; the rest goes straight to the engine's music track, so a new clip is
 * not started before the next `Play`.
 */
#include "framework/sound/background_music.h"

#include "engine/audio/audio.h"

namespace tovik {

TOVIK_COMPONENT(BackgroundMusic);

float BackgroundMusic::Volume() const { return Audio::MusicVolume(); }

void BackgroundMusic::SetVolume(float volume) { Audio::SetMusicVolume(volume); }

bool BackgroundMusic::IsPlaying() const { return Audio::IsMusicPlaying(); }

void BackgroundMusic::Play() {
  if (!clip.empty()) Audio::PlayMusic(clip);
}

void BackgroundMusic::Stop() { Audio::StopMusic(); }

}  // namespace tovik
