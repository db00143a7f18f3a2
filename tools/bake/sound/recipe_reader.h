#pragma once

#include "tools/bake/sound/recipe.h"

namespace tovik::bake {

/// The sounds of these files. A recipe can mix in any that stands before it, in its own file or an earlier one.
std::vector<std::shared_ptr<const Recipe>> ReadRecipes(const std::vector<Path>& files);

}  // namespace tovik::bake
