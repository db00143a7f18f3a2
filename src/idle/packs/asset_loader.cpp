#include "idle/packs/asset_loader.h"

namespace tovik {

void AssetLoader::LoadImage(std::string_view, Owner, std::function<void(Sprite)>, Action) {
  // TODO(idle/packs)
}

}  // namespace tovik
