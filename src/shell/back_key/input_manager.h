#pragma once

#include "framework/facade/singleton.h"

namespace tovik {

/// Decides what the back key means: nothing, the front window's `OnBackKey`, the end of the booster mode, or the offer
/// to quit.
class InputManager final : public MonoSingleton<InputManager> {
  void OnUpdate() override;
};

}  // namespace tovik
