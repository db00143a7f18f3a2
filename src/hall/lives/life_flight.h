#pragma once

#include "engine/core/callback.h"
#include "engine/scene/node.h"

namespace tovik {

/// A life pops up in the middle of `window` and flies into `counter`. `onLanding` runs even if the window has gone.
void FlyLife(Ref<Node> window, Ref<Node> counter, const Callback<>& onLanding);

}  // namespace tovik
