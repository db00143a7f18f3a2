#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/strings.h"
#include "engine/render/sprite.h"

namespace tovik {

/// A named group of baked sprites that is searched by sprite name alone, such as the pictures of one kind of scene.
///
/// An atlas at "atlas/game" is the text file "atlas/game.txt": one folder of sprite paths a line ("board/"), with
/// comments after "#". Its sprites are those under any of its folders; of two with one name, the one that the index
/// lists first.
class SpriteAtlas {
 public:
  /// None when there is no such atlas. A loaded atlas is announced to `SpriteAtlasManager`.
  static std::shared_ptr<SpriteAtlas> TryLoad(std::string_view path);

  /// The last segment of its path, as in "game".
  const std::string& Name() const { return name; }
  /// By the name of the sprite, ignoring case; none when the atlas has no such sprite or has been unloaded.
  Sprite GetSprite(std::string_view spriteName) const;
  int SpriteCount() const { return static_cast<int>(sprites.size()); }
  /// Lets go of its sprites.
  void Unload() { sprites.clear(); }

 private:
  std::string name;
  StringMap<Sprite> sprites;
};

/// Where the engine announces the atlases that load, and asks for an atlas by its tag. The game installs the answers.
class SpriteAtlasManager {
 public:
  using Delivery = std::function<void(std::shared_ptr<SpriteAtlas>)>;

  /// Each is called, in the order added, for every atlas that loads.
  static void AddRegistered(std::function<void(const SpriteAtlas&)> answer);
  /// Each is asked in the order added; an answer calls the delivery, or does not when it has no such atlas.
  static void AddRequested(std::function<void(std::string_view tag, const Delivery&)> answer);

  /// Asks every installed answer for the atlas of that tag.
  static void Request(std::string_view tag, const Delivery& deliver);
  static void Announce(const SpriteAtlas& atlas);
};

}  // namespace tovik
