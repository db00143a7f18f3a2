#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace tovik {

/// Into the order of building: layer by layer from the bottom, and in each from the outside in.
void PartsSort(std::vector<Ref<Node>>& parts);
/// By height, then depth, then x.
void BricksSort(std::vector<Ref<Node>>& bricks);

}  // namespace tovik
