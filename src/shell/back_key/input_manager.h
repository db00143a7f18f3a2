#pragma once

#include "framework/facade/singleton.h"

namespace tovik {

/// Decides what the back key means: nothing, the front window's `OnBackKey`, the end of the booster mode, or the offer
/// to quit.
class InputManager final : public MonoSingleton<InputManager> {
 public:
  /// On its own object, "InputManager".
  static Ref<InputManager> Instance() { return MonoSingleton::Instance("InputManager", kOutOfSight); }

  /// The hall's tab bar, which puts itself here as it starts. Its last tab is the team's; while `mask` is active, the
  /// back key does nothing in the hall.
  struct HallTabs {
    Ref<Node> bar, mask;
  };
  static inline HallTabs hallTabs;
  /// The game's time, kept while the success window with an advertisement is open.
  static inline double timer = 0;
  /// The level in which the in-level settings have been open. From then on, closing a window by the key offers to
  /// quit the level.
  static inline Ref<Node> levelWithSettings;

 private:
  void OnUpdate() override;
};

}  // namespace tovik
