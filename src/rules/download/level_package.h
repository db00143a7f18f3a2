#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tovik {

/// Levels that replace the shipped ones without a new release: a zip archive, under the setting "package_password", of
/// enciphered levels ("0012.txt", "b0003.txt") and perhaps the tutorial texts ("Guide.json").
class LevelPackage {
 public:
  static std::filesystem::path Folder();

  /// Replaces the package in use, whole or not at all: an archive that is damaged, or holds a level that would not
  /// load, changes nothing. Unsound tutorial texts only leave the old ones in place.
  static bool Install(std::string_view archive);
  /// An archive of all files under `folder`.
  static std::string Pack(const std::filesystem::path& folder);
};

}  // namespace tovik
