#pragma once

#include "tools/bake/art/sprite.h"

namespace tovik::bake {

/// A picture "idle_NAME" of each building packs/NAME.pack, for the builder's gallery.
std::vector<Sprite> PackPictures(const Path& sources);

}  // namespace tovik::bake
