/*
 * Binds the two handlers to the names that clip events call; each passes its value on to listeners
 * of the matching public event.
 */
#include "level_screens/animation_events/animation_event_call.h"

namespace tovik {

TOVIK_COMPONENT(AnimationEventCall);

void AnimationEventCall::Bind(Binder& bind) {
  bind("OnAnimationIntEventCall", &AnimationEventCall::OnAnimationIntEventCall);
  bind("OnAnimationStringEventCall", &AnimationEventCall::OnAnimationStringEventCall);
}

}  // namespace tovik
