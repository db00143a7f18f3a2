#pragma once

#include <filesystem>

#include "engine/core/assets.h"

namespace tovik {

/// The app store's downloader of the game's content. On the desktop the content is the baked asset folder, which comes
/// with the program: there is always a downloader, and nothing to fetch.
class ExpansionFile {
 public:
  /// The platform's downloader; none where the store offers none.
  static const ExpansionFile* Get() {
    static const ExpansionFile desktop;
    return &desktop;
  }

  /// Empty when there is no storage for the content.
  const std::filesystem::path& Path() const { return Assets::Root(); }
  bool IsPresent() const { return std::filesystem::exists(Path()); }
  void Fetch() const {}
};

}  // namespace tovik
