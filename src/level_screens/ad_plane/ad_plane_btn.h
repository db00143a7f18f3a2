#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/views/view_component.h"

namespace tovik {

class AudioSource;

/// The little plane that tows an offer across a level: boosters on the board for a video. It flies to and fro until
/// the offer has been taken as often as the level allows.
class ADPlaneBtn final : public ViewComponent {
 public:
  /// The plane of the running level, or none.
  static inline Ref<ADPlaneBtn> Instance;

  static const char* Placement();

  using ViewComponent::Init;
  /// Takes off, unless `levelCount`, the number of videos allowed, is 0 or less.
  void Init(int levelCount);
  /// Loops the engine's sound, if sound effects are on.
  void PlaySound(std::string_view clipname);
  void StopSound();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  void InitItemList();
  void PlayFlyAni(bool leftwards);
  void ChangeSoundState(bool isOn);
  void OnClickBtn();
  void OnAdSuccess();
  void OnWindowClose() { sequence.SetTimeScale(1); }
  void UseBooster();
  void OnGameWin();

  Ref<Node> plane, realbtn;
  Ref<Animator> ske;
  Ref<AudioSource> sound;
  std::string clipName;

  /// Booster id to count: what each video brings.
  std::map<int, int> itemDic;
  /// Beyond the screen's edge, where a crossing ends.
  float width = 0;
  int hasPlayCount = 0, levelCount = 0;
  bool canClick = false;
  Tween sequence;
};

}  // namespace tovik
