#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace tovik {

/// Password-protected zip archives, held in memory. Every operation throws on failure.
class Zip {
 public:
  /// Content by path, with "/" between folders.
  using Files = std::map<std::string, std::string>;

  static constexpr size_t kMaxUnpackedBytes = size_t{256} << 20;

  /// All files or none: a wrong password, a damaged entry, a link, a path that would leave the archive's folder or more
  /// than `maxBytes` of content refuses the whole archive.
  static Files Unpack(std::string_view archive, const std::string& password, size_t maxBytes = kMaxUnpackedBytes);
  static std::string Pack(const Files& files, const std::string& password);

  /// Unpacks into `folder`, replacing files of the same name. Nothing is written for an archive that is refused.
  static void Extract(std::string_view archive, const std::filesystem::path& folder, const std::string& password);
  static std::string PackFolder(const std::filesystem::path& folder, const std::string& password);
};

}  // namespace tovik
