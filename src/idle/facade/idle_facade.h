#pragma once

#include "framework/facade/unity_facade.h"

namespace tovik {

class IdleMainScene;

/// The ways into the idle builder, between its buildings, and back to the hall.
class IdleFacade final : public UnityFacade {
 public:
  static constexpr std::string_view facadeKey = "Idle";
  static inline Ref<IdleMainScene> instanceScene;

  /// The one facade, made on first use. Its operations need no object.
  static IdleFacade& Instance();

  static void Init() {}
  static void Stop() {}
  static void Finish() {}
  /// Replaces the scene with the builder's. `finish` runs when its building is ready. For the loading screen.
  static void Start(const Callback<>& finish);
  /// Shows that building, or the last finished one if it is locked or unknown, in the builder's scene.
  static void ShowLevel(int levelid, Callback<> finish);
  /// Does nothing if that building is on show.
  static void GoToLevel(int levelid);
  /// Unlocks the building after the one on show and goes there, or says that all are finished.
  static void GoNextLevel();
  static void BackToCurrentLevel();
  static void GoToHome();
};

}  // namespace tovik
