/*
 * Plays its clip as a mixer loop keyed by the component's own address, so each source has at most
 * one loop.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/audio/sound_files.h"
#include "engine/templates/binder.h"

namespace tovik {

TOVIK_COMPONENT(AudioSource);

void AudioSource::Bind(Binder& bind) {
  bind("clip", clip);
  bind("volume", volume);
}

void AudioSource::Play(std::string_view name) {
  clip = name;
  Play();
}

void AudioSource::Play() {
  Stop();
  const Mixer::File* file = RequireSound(clip);
  // Set whether or not a mixer is open, so a silent game sees the same state.
  playing = file && IsEnabled() && node->IsActiveInHierarchy();
  if (playing && Mixer::Get()) Mixer::Get()->StartLoop(this, *file, volume);
}

void AudioSource::Stop() {
  playing = false;
  if (Mixer* mixer = Mixer::Get()) mixer->StopLoop(this);
}

}  // namespace tovik
