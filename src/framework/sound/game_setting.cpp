/*
 * Keeps the player's switches as JSON in the store, and steers the music through one
 * `BackgroundMusic` and the effects through `AndroidAudioPlayer`. `init` reads the switches into
 * the static fields, and `save` writes them back. Switching the music on, changing the clip and
 * fading out share the timer `time`, which is cancelled before a track starts or another fade
 * begins. `isHallBg` picks the full volume that they work from.
 */
#include "framework/sound/game_setting.h"

#include "engine/scene/scene.h"
#include "engine/storage/store.h"
#include "framework/constants/kv_const.h"
#include "framework/constants/skin_codes.h"
#include "framework/constants/store_keys.h"
#include "framework/facade/unity_facade.h"
#include "framework/sound/android_audio_player.h"
#include "framework/sound/background_music.h"

namespace tovik {
namespace {

/// A fading track is cut off at this volume.
constexpr float kFadeFloor = 0.1f;

float FullVolume() { return GameSetting::isHallBg ? GameSetting::hallVolumeMax : GameSetting::gameVolumeMax; }

}  // namespace

BackgroundMusic& GameSetting::Source() {
  if (!_bgAudioSource) {
    const Ref<Node> music = Node::Create("background_music");
    Scene::KeepAcrossScenes(music);
    _bgAudioSource = music->Add<BackgroundMusic>();
  }
  return *_bgAudioSource;
}

void GameSetting::init() {
  // The flag is set by the test itself, so a second call cannot overwrite switches changed since
  // with the stored ones.
  if (std::exchange(isInit, true)) return;
  commonSetting = Json::TryParse(Store::GetString(KvConst::KEY_GAME_SETTING));
  if (!commonSetting.IsObject()) commonSetting = Json::Parse(defaultSetting);
  // Only a stored 1 turns a switch on; any other number reads as off.
  isMusic = commonSetting.GetInt("isMusic") == 1;
  isEffect = commonSetting.GetInt("isEffect") == 1;
  isChat = commonSetting.GetInt("isChat") == 1;
  Source();
}

void GameSetting::save() {
  // `save` may run before `init`, when there is no object yet to write the switches into.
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
  // A fade leaves the volume lowered or at 0, so it is restored before the track starts.
  Source().SetVolume(FullVolume());
  Source().Play();
}

void GameSetting::replaceClip(std::string_view clipFile) {
  BackgroundMusic& source = Source();
  // A fade of the old track must not stop the new one.
  time.Cancel();
  if (source.IsPlaying()) source.Stop();
  std::string_view kind;
  if (clipFile == KvConst::BACKGROUND_MUSIC || clipFile == KvConst::GAMEPLAY_MUSIC) {
    // Has to be set before `FullVolume` is called below, which reads it: 0.3 for the hall, 0.7 for
    // a level.
    isHallBg = clipFile == KvConst::BACKGROUND_MUSIC;
    kind = isHallBg ? KvConst::ABStrategyType::HallBackgroundMusic : KvConst::ABStrategyType::LevelBackgroundMusic;
    source.SetVolume(FullVolume());
  }
  source.SetClip(GetSkinLocation(kind) + std::string(clipFile));
  // The clip is set even with the music off, so that `SetMusicState(true)` later starts the right
  // track.
  if (isMusic) source.Play();
}

void GameSetting::fadeOutClip() {
  if (!_bgAudioSource || !_bgAudioSource->IsPlaying()) return;
  time.Cancel();
  // The callbacks hold their own reference and test it on each run, as the source may be gone
  // before the timer ends.
  const Ref<BackgroundMusic> source = _bgAudioSource;
  time = Timer::Register({.duration = durationTime,
                          .onComplete =
                              [source] {
                                if (source) source->Stop();
                              },
                          .onUpdate =
                              [source](float elapsed) {
                                if (!source) return;
                                // The volume falls in steps of a tenth, by the share of the fade
                                // that has passed. At 0.1 of 0.2 seconds the step is 0.5, so a
                                // level's track is at 0.7 - 0.5 = 0.2. The hall's track starts at
                                // 0.3 and has reached 0 by 0.06 seconds, so it is stopped sooner.
                                const float tenths = std::round(elapsed / durationTime * 10) / 10;
                                const float volume = FullVolume() - tenths;
                                source->SetVolume(volume > kFadeFloor ? volume : 0);
                                if (volume <= kFadeFloor) source->Stop();
                              }});
}

// Stops at once, without a fade, and leaves `isMusic` as it is, so the next `replaceClip` can
// start a track again.
void GameSetting::stopMusic() {
  if (_bgAudioSource && _bgAudioSource->IsPlaying()) _bgAudioSource->Stop();
}

void GameSetting::PlayEffect(std::string_view clipFile, bool) {
  if (isEffect) AndroidAudioPlayer::playSound(clipFile, 1.0f);
}

void GameSetting::StopSound(std::string_view clipFile) {
  if (isEffect) AndroidAudioPlayer::stopSound(clipFile);
}

}  // namespace tovik
