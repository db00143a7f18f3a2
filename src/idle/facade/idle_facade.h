#pragma once

#include "framework/facade/unity_facade.h"

namespace tovik {

class IdleMainScene;

/// The ways into the idle builder, between its buildings, and back to the hall.
class IdleFacade final : public UnityFacade {
 public:
  static inline Ref<IdleMainScene> instanceScene;

  /// Replaces the scene with the builder's. `finish` runs when its building is ready. For the loading screen.
  static void Start(const Callback<>& finish);
  /// Does nothing if that building is on show.
  static void GoToLevel(int levelid);
  /// Unlocks the building after the one on show and goes there, or says that all are finished.
  static void GoNextLevel();
  static void BackToCurrentLevel();
  static void GoToHome();

 private:
  static void ShowLevel(int levelid, Callback<> finish);
};

}  // namespace tovik
