#pragma once

#include "player/running/switch_scene_data.h"

namespace tovik {

/// The screen that covers every switch between scenes.
class GameLoadingScene {
 public:
  /// Covers the screen and then goes to the hall.
  static void ShowHall(const SwitchSceneData&) {
    // TODO(shell)
  }
  /// Covers the screen and then starts the level.
  static void ShowGame(const SwitchSceneData&) {
    // TODO(shell)
  }
};

}  // namespace tovik
