#pragma once

#include "engine/scene/node.h"

namespace tovik {

/// The node of the topmost graphic that blocks input at a screen point, in the order of drawing and honouring masks;
/// none when the point is not over the interface.
Ref<Node> HitTest(Vec2 screenPoint);

}  // namespace tovik
