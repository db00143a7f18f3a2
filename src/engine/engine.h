#pragma once

// The part of the engine that nearly every component needs. Widgets, drawing, sound, storage and the network have
// headers of their own.

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/callback.h"
#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/standard.h"
#include "engine/core/strings.h"
#include "engine/scene/component.h"
#include "engine/scene/loop.h"
#include "engine/scene/pools.h"
#include "engine/scene/scene.h"
#include "engine/templates/binder.h"
#include "engine/templates/template.h"

namespace tovik {

/// Lets go of what nothing refers to any more: the paintings of texts that are gone, and the device's copies of
/// pictures that were dropped. What is still shown is kept.
void UnloadUnusedAssets();

}  // namespace tovik
