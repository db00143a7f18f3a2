#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/render/sprite.h"
#include "idle/packs/pack.h"

namespace tovik {

/// Fetches the builder's packs and pictures: from the game's own files by the address's last segment, else from the
/// address. It answers once, in a later frame, and not at all once `owner` is destroyed. It keeps nothing.
class AssetLoader {
 public:
  /// A pack that is unsound or of the other kind is a failure, which is told why.
  static void LoadAssetBundle(std::string_view url, Pack::Kind kind, Owner owner,
                              std::function<void(const Pack&)> success, std::function<void(std::string)> failed);
  /// A picture's pivot is its corner at the origin.
  static void LoadImage(std::string_view url, Owner owner, std::function<void(Sprite)> success, Action failed = {});
};

}  // namespace tovik
