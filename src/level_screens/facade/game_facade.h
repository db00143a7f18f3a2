#pragma once

#include <memory>

#include "framework/facade/unity_facade.h"
#include "player/running/switch_scene_data.h"

namespace tovik {

class GameLevelScene;

/// Leads into a level and out of it, and says which level scene is running.
class GameFacade final : public UnityFacade {
 public:
  /// None outside a level, and from `BackHall` on. `LevelPlay::running` is the same.
  static inline Ref<GameLevelScene> InstanceScene;
  static constexpr std::string_view kFacadeKey = "Dudur";

  /// The facade of the level, made on first use. `BackHall` lets it go, so that the next level has a new one.
  static GameFacade& Instance();

  /// Replaces the scene with the player's next level, over a few frames; for the loading screen. `finishCal` is called
  /// in every case, but a level that cannot be loaded or built has by then asked for the hall.
  void Start(const SwitchSceneData& enterData, const Callback<>& finishCal);
  /// Starts the running level again in place.
  void Restart(const SwitchSceneData& data);
  static void BackHall();

 private:
  GameFacade() : UnityFacade(std::string(kFacadeKey)) {}

  static inline std::unique_ptr<GameFacade> _instance;
};

}  // namespace tovik
