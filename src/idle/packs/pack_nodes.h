#pragma once

#include "engine/scene/node.h"
#include "idle/packs/pack.h"

namespace tovik {

/// Makes a node for the group under `parent`, with a fixed `Solid` on a child for each piece. A child's origin is the
/// base of its piece and its z axis points up, so scaling z makes the piece rise.
Ref<Node> InstantiateGroup(const Pack::Group& group, Ref<Node> parent);

}  // namespace tovik
