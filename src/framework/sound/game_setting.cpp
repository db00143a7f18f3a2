#include "framework/sound/game_setting.h"

#include "engine/audio/audio.h"
#include "engine/storage/store.h"
#include "framework/constants/kv_const.h"
#include "framework/constants/store_keys.h"

namespace tovik {
namespace {

constexpr float kFadeSeconds = 0.2f;
/// A fading track is cut off at this volume.
constexpr float kFadeFloor = 0.1f;

bool isInit = false;
bool isHallTrack = true;
std::string track;
Timer fade;

float FullVolume() { return isHallTrack ? GameSetting::kHallVolume : GameSetting::kLevelVolume; }

Json StoredSettings() {
  const Json stored = Json::TryParse(Store::GetString(KvConst::KEY_GAME_SETTING));
  return stored.IsObject() ? stored : Json::Object({{"timeDiff", 0}, {"isMusic", 1}, {"isEffect", 1}, {"isChat", 1}});
}

void FadeStep(float elapsed) {
  const float tenths = std::round(elapsed / kFadeSeconds * 10) / 10;
  const float volume = FullVolume() - tenths;
  Audio::SetMusicVolume(volume > kFadeFloor ? volume : 0);
  if (volume <= kFadeFloor) Audio::StopMusic();
}

}  // namespace

void GameSetting::init() {
  if (std::exchange(isInit, true)) return;
  const Json settings = StoredSettings();
  isMusic = settings.GetInt("isMusic") == 1;
  isEffect = settings.GetInt("isEffect") == 1;
  isChat = settings.GetInt("isChat") == 1;
}

void GameSetting::save() {
  const Json settings = StoredSettings();
  settings.Set("isMusic", int{isMusic}).Set("isEffect", int{isEffect}).Set("isChat", int{isChat});
  Store::SetString(KvConst::KEY_GAME_SETTING, settings.Dump());
  Store::Flush();
}

void GameSetting::SetMusicState(bool state) {
  isMusic = state;
  if (!state) return fadeOutClip();
  // A fade that is still running would stop the track again.
  fade.Cancel();
  Audio::SetMusicVolume(FullVolume());
  if (!track.empty()) Audio::PlayMusic(track);
}

void GameSetting::replaceClip(std::string_view clipFile) {
  fade.Cancel();
  Audio::StopMusic();
  track = clipFile;
  if (track == KvConst::BACKGROUND_MUSIC || track == KvConst::GAMEPLAY_MUSIC) {
    isHallTrack = track == KvConst::BACKGROUND_MUSIC;
    Audio::SetMusicVolume(FullVolume());
  }
  if (isMusic) Audio::PlayMusic(track);
}

void GameSetting::fadeOutClip() {
  if (!Audio::IsMusicPlaying()) return;
  fade.Cancel();
  fade = Timer::Register({.duration = kFadeSeconds, .onComplete = Audio::StopMusic, .onUpdate = FadeStep});
}

void GameSetting::PlayEffect(std::string_view clipFile) {
  if (isEffect) Audio::PlayEffect(clipFile);
}

void GameSetting::StopSound(std::string_view clipFile) {
  if (isEffect) Audio::StopEffect(clipFile);
}

}  // namespace tovik
