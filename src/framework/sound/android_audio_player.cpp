#include "framework/sound/android_audio_player.h"

#include "framework/sound/audio_center.h"

namespace tovik {

void AndroidAudioPlayer::playSound(std::string_view soundFile, float volume) { AudioCenter::play(soundFile, volume); }

int AndroidAudioPlayer::loadSound(std::string_view soundName) { return AudioCenter::load(soundName); }

void AndroidAudioPlayer::unloadSound(std::string_view soundFile) { AudioCenter::unload(soundFile); }

void AndroidAudioPlayer::stopSound(std::string_view soundFile) { AudioCenter::stop(soundFile); }

void AndroidAudioPlayer::loadAllSounds() { AudioCenter::loadAllSounds(); }

void AndroidAudioPlayer::clear() { AudioCenter::unloadAll(); }

}  // namespace tovik
