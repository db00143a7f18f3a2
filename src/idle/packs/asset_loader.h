#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/json.h"
#include "engine/render/sprite.h"
#include "engine/scene/timer.h"
#include "idle/packs/pack.h"

namespace tovik {

/// Fetches the builder's packs and pictures: from the game's own files by the address's last segment, else from the
/// address. It answers once, in a later frame, and not at all once `owner` is destroyed. It keeps nothing.
class AssetLoader {
 public:
  /// The single loader, made when it is first asked for.
  static AssetLoader& Instance();

  /// Runs `finish` after the short wait that gives a level's packs their start; a scene switch or the end of `owner`
  /// cancels it. `type` is not read.
  Timer PreloadAssetBundle(std::string_view type, Owner owner, Action finish);
  /// A pack that is unsound or of the other kind is a failure, which is told why.
  void LoadAssetBundle(std::string_view aburl, Pack::Kind kind, Owner owner, std::function<void(const Pack&)> success,
                       std::function<void(std::string)> failed);
  /// A picture's pivot is its corner at the origin.
  void LoadImage(std::string_view url, Owner owner, std::function<void(Sprite)> success, Action failed = {});

  /// None when there is no such document or it is not JSON.
  Json LoadJsonFile(std::string_view jsonpath);
  /// At once, from the game's own packs; none when there is no sound pack of that name.
  std::optional<Pack> LoadABFromLocal(std::string_view path);
  /// At once, from the game's own pictures.
  void DoLoadImageLocal(std::string_view path, const std::function<void(Sprite)>& success, const Action& failed);

 private:
  AssetLoader() = default;
};

}  // namespace tovik
