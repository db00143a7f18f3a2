#pragma once

#include <string>

#include "engine/engine.h"
#include "player/running/switch_scene_data.h"

namespace tovik {

/// The small picture in front of the loading screen's curtain. It moves by clips, since a scene switch kills all
/// tweens.
class LoadingElement final : public Component {
 public:
  /// The hidden picture for such a switch: before an early level, the booster that it brings in. None if it is missing.
  static Ref<LoadingElement> Create(bool isEnterGame, LoadingType type, int level, Ref<Node> parent);

  void PopIn();
  /// Plays the clip that is named after its first child.
  void PlayOwnClip();
  /// Undoes whichever of the two it came in with.
  void Leave();

 private:
  Ref<Animator> resAni;
  std::string endAniName;
};

}  // namespace tovik
