#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/render/sprite.h"

namespace tovik {

/// Fetches the builder's packs and pictures: from the game's own files by the address's last segment, else from the
/// address. It answers in a later frame, and not at all once `owner` is destroyed. It keeps nothing.
class AssetLoader {
 public:
  static void LoadImage(std::string_view url, Owner owner, std::function<void(Sprite)> success, Action failed = {});
};

}  // namespace tovik
