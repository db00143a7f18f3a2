#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "rules/level/level_loader.h"
#include "rules/resources/resource_preloader.h"
#include "rules/resources/shape_factory.h"

namespace tovik {

/// The gateway to what ships with the game, by path. Sprites need no preparing: an atlas page is loaded when one of its
/// sprites is first drawn.
class ResourceManager : public LevelLoader, public ResourcePreloader, public ShapeFactory {
 public:
  /// Loads the level that is to be played next and preloads what it needs. False when there is no such level.
  static bool Preload();

  /// A `Template` or a `Sprite`; none, and a recorded error, when it is missing.
  template <class T>
  static T Load(std::string_view path) {
    return T::Load(path);
  }
  /// The same for a resource that need not exist.
  template <class T>
  static T TryLoad(std::string_view path) {
    return T::TryLoad(path);
  }

  /// A text file named without its ending, ".json" or ".txt".
  static std::optional<std::string> LoadText(std::string_view path);
  /// A fresh tree of a document such as "Configs/UserInfo". None, and a recorded error, when it is missing or
  /// malformed.
  static Json LoadConfig(std::string_view path);
};

}  // namespace tovik
