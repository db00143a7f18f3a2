/*
 * Forwards each call to one shared `AudioCenter`, which the first call of any kind makes, even one
 * that only stops or clears.
 */
#include "framework/sound/android_audio_player.h"

#include "framework/facade/hooks.h"

namespace tovik {
namespace {

/// Effects that the pool plays at once.
constexpr int kMaxStreams = 5;

}  // namespace

AudioCenter& AndroidAudioPlayer::SoundObj() {
  if (!soundObj) {
    playerClass = Hooks().nativePlayerClass;
    // The activity is looked up in the player class, so the class name has to be set first.
    currentActivity = Hooks().nativeStatic(playerClass, "currentActivity");
    soundObj.emplace(kMaxStreams, currentActivity);
  }
  return *soundObj;
}

void AndroidAudioPlayer::playSound(std::string_view soundFile, float volume) {
  SoundObj().playSound(soundFile, volume);
}

int AndroidAudioPlayer::loadSound(std::string_view soundName) { return SoundObj().loadSound(soundName); }

void AndroidAudioPlayer::loadAllSounds() { SoundObj().loadAllSounds(); }

void AndroidAudioPlayer::unloadSound(std::string_view soundFile) { SoundObj().unloadSound(soundFile); }

void AndroidAudioPlayer::stopSound(std::string_view soundFile) { SoundObj().stopSound(soundFile); }

// The pool object itself stays, so later calls go on using it.
void AndroidAudioPlayer::clear() { SoundObj().unloadAll(); }

}  // namespace tovik
