#pragma once

#include <string>

#include "engine/engine.h"

namespace tovik {

/// Beside an animator, lets code elsewhere hear the clip events that call "OnAnimationIntEventCall(2)" or
/// "OnAnimationStringEventCall(name)".
class AnimationEventCall final : public Component {
 public:
  Event<int> OnAnimationIntEvent;
  Event<const std::string&> OnAnimationStringEvent;

 private:
  void Bind(Binder& bind) override;
  void OnAnimationIntEventCall(int value) { OnAnimationIntEvent(value); }
  void OnAnimationStringEventCall(const std::string& value) { OnAnimationStringEvent(value); }
};

}  // namespace tovik
