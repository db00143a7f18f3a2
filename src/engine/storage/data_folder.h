#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tovik {

/// The folder of the player's saves and downloads, readable by its owner only. Until one is opened it is a temporary
/// folder that goes with the process, which is what tests and tools want.
///
/// Files are named relative to the folder ("LevelData/0012.txt"). A name that would leave it names nothing.
class DataFolder {
 public:
  /// `$XDG_DATA_HOME/tovik`, or its usual place under the home folder.
  static std::filesystem::path Default();
  /// Makes the folder if need be and keeps it for this process. Throws, with a line fit to show, if it cannot be
  /// used or another instance has it.
  static void Open(const std::filesystem::path& folder);
  /// For a forked process: leaves the present folder to the parent and goes on in a new one inside it.
  static void BranchOff();
  static const std::filesystem::path& Path();
  /// The full path of a file; throws if the name leaves the folder.
  static std::filesystem::path Resolve(std::string_view name);

  static bool Exists(std::string_view name);
  static std::optional<std::string> Read(std::string_view name);
  /// Replaces the file in one step and makes the folders above it. Throws on failure.
  static void Write(std::string_view name, std::string_view bytes);
  /// Removes a file, or a folder with all that is in it. Returns whether there was one.
  static bool Delete(std::string_view name);
};

}  // namespace tovik
