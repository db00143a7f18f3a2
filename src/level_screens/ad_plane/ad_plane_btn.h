#pragma once

#include <map>

#include "framework/views/view_component.h"

namespace tovik {

class AudioSource;

/// The little plane that tows an offer across a level: boosters on the board for a video. It flies to and fro until
/// the offer has been taken as often as the level allows.
class ADPlaneBtn final : public ViewComponent {
 public:
  static const char* Placement();

  /// Takes off, unless `count`, the number of videos allowed, is 0 or less.
  void Start(int count);

 private:
  void Bind(Binder& bind) override;

  void InitItemList();
  void PlayFlyAni(bool leftwards);
  void ChangeSoundState(bool isOn);
  void OnClickBtn();
  void OnAdSuccess();
  void OnGameWin();

  Ref<Node> plane, realbtn;
  Ref<Animator> ske;
  Ref<AudioSource> sound;

  /// Booster id to count: what each video brings.
  std::map<int, int> itemDic;
  int hasPlayCount = 0, levelCount = 0;
  bool canClick = false;
  Tween sequence;
};

}  // namespace tovik
