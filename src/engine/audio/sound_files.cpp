/*
 * Resolves sound names through an index that the first lookup builds and later ones share, so
 * files added after that are not found.
 */
#include "engine/audio/sound_files.h"

#include "engine/core/assets.h"
#include "engine/core/errors.h"

namespace tovik {

const std::filesystem::path* FindSound(std::string_view name) {
  static const auto index = [] {
    AssetIndex<std::filesystem::path> files;
    for (const std::string& path : Assets::List("sounds")) {
      // Without its extension, "sounds/music/map1.ogg" matches "music/map1" by its tail.
      files.Add(path.substr(0, path.rfind('.')), Assets::Root() / path);
    }
    return files;
  }();
  return index.Find(name);
}

const std::filesystem::path* RequireSound(std::string_view name) {
  const std::filesystem::path* file = FindSound(name);
  if (!file) Errors::Record(fmt::format("Missing sound: {}", name));
  return file;
}

}  // namespace tovik
