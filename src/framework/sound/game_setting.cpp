#include "framework/sound/game_setting.h"

#include "engine/audio/audio.h"
#include "engine/storage/store.h"
#include "framework/constants/kv_const.h"
#include "framework/constants/skin_codes.h"
#include "framework/constants/store_keys.h"
#include "framework/facade/unity_facade.h"
#include "framework/sound/android_audio_player.h"

namespace tovik {
namespace {

/// A fading track is cut off at this volume.
constexpr float kFadeFloor = 0.1f;

/// The track asked for last, with its skin folder.
std::string track;

float FullVolume() { return GameSetting::isHallBg ? GameSetting::hallVolumeMax : GameSetting::gameVolumeMax; }

void FadeStep(float elapsed) {
  const float tenths = std::round(elapsed / GameSetting::durationTime * 10) / 10;
  const float volume = FullVolume() - tenths;
  Audio::SetMusicVolume(volume > kFadeFloor ? volume : 0);
  if (volume <= kFadeFloor) Audio::StopMusic();
}

}  // namespace

void GameSetting::init() {
  if (std::exchange(isInit, true)) return;
  commonSetting = Json::TryParse(Store::GetString(KvConst::KEY_GAME_SETTING));
  if (!commonSetting.IsObject()) commonSetting = Json::Parse(defaultSetting);
  isMusic = commonSetting.GetInt("isMusic") == 1;
  isEffect = commonSetting.GetInt("isEffect") == 1;
  isChat = commonSetting.GetInt("isChat") == 1;
}

void GameSetting::save() {
  if (!commonSetting.IsObject()) commonSetting = Json::Parse(defaultSetting);
  commonSetting.Set("isMusic", int{isMusic}).Set("isEffect", int{isEffect}).Set("isChat", int{isChat});
  Store::SetString(KvConst::KEY_GAME_SETTING, commonSetting.Dump());
  Store::Flush();
}

void GameSetting::onDestroy() { save(); }

void GameSetting::SetMusicState(bool state) {
  isMusic = state;
  if (!state) return fadeOutClip();
  // A fade that is still running would stop the track again.
  time.Cancel();
  Audio::SetMusicVolume(FullVolume());
  if (!track.empty()) Audio::PlayMusic(track);
}

void GameSetting::replaceClip(std::string_view clipFile) {
  // A fade of the old track must not stop the new one.
  time.Cancel();
  if (Audio::IsMusicPlaying()) Audio::StopMusic();
  std::string_view kind;
  if (clipFile == KvConst::BACKGROUND_MUSIC || clipFile == KvConst::GAMEPLAY_MUSIC) {
    isHallBg = clipFile == KvConst::BACKGROUND_MUSIC;
    kind = isHallBg ? KvConst::ABStrategyType::HallBackgroundMusic : KvConst::ABStrategyType::LevelBackgroundMusic;
    Audio::SetMusicVolume(FullVolume());
  }
  track = GetSkinLocation(kind) + std::string(clipFile);
  if (isMusic) Audio::PlayMusic(track);
}

void GameSetting::fadeOutClip() {
  if (!Audio::IsMusicPlaying()) return;
  time.Cancel();
  time = Timer::Register({.duration = durationTime, .onComplete = Audio::StopMusic, .onUpdate = FadeStep});
}

void GameSetting::stopMusic() {
  if (Audio::IsMusicPlaying()) Audio::StopMusic();
}

void GameSetting::PlayEffect(std::string_view clipFile, bool) {
  if (isEffect) AndroidAudioPlayer::playSound(clipFile, 1.0f);
}

void GameSetting::StopSound(std::string_view clipFile) {
  if (isEffect) AndroidAudioPlayer::stopSound(clipFile);
}

}  // namespace tovik
