#pragma once

#include "engine/scene/node.h"

namespace tovik {

// How the tools decide to present a copy of a template that the game itself has not placed.

/// It brings a camera or a root canvas of its own.
bool IsScene(Ref<Node> copy);
/// It belongs at the top of the scene rather than under a canvas.
bool BelongsInWorld(Ref<Node> copy);
/// Makes a window without a size cover its parent, as opening it would.
void SpreadIfWindow(Ref<Node> copy);

}  // namespace tovik
