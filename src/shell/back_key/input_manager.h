#pragma once

#include "framework/facade/singleton.h"

namespace tovik {

/// Decides what the back key means: nothing, the front window's `OnBackKey`, the end of the booster mode, or the offer
/// to quit.
class InputManager final : public MonoSingleton<InputManager> {
 public:
  /// The hall's tab bar, which puts itself here as it starts. Its last tab is the team's; while `mask` is active, the
  /// back key does nothing in the hall.
  struct HallTabs {
    Ref<Node> bar, mask;
  };
  static inline HallTabs hallTabs;

 private:
  void OnUpdate() override;
};

}  // namespace tovik
