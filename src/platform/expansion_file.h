#pragma once

#include <filesystem>

#include "engine/core/assets.h"

namespace tovik {

/// The app store's downloader of the game's content. On the desktop the content is the baked asset folder, which comes
/// with the program: there is nothing to fetch.
class ExpansionFile {
 public:
  static const std::filesystem::path& Path() { return Assets::Root(); }
  static bool IsPresent() { return std::filesystem::exists(Path()); }
  static void Fetch() {}
};

}  // namespace tovik
