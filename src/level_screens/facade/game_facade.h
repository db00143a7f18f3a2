#pragma once

#include "framework/facade/singleton.h"
#include "framework/facade/unity_facade.h"
#include "player/running/switch_scene_data.h"

namespace tovik {

class GameLevelScene;

/// Leads into a level and out of it, and says which level scene is running.
class GameFacade final : public UnityFacade, public Singleton<GameFacade> {
 public:
  /// None outside a level, and from `BackHall` on. `LevelPlay::running` is the same.
  static inline Ref<GameLevelScene> InstanceScene;

  /// Replaces the scene with the player's next level, over a few frames; for the loading screen. `finishCal` is called
  /// in every case, but a level that cannot be loaded or built has by then asked for the hall.
  static void Start(const SwitchSceneData& enterData, const Callback<>& finishCal);
  /// Starts the running level again in place.
  static void Restart(const SwitchSceneData& data);
  static void BackHall();
};

}  // namespace tovik
