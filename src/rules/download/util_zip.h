#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <string>

namespace tovik {

/// The level packages' zip archives, under the password of the setting "package_password". Each throws on failure.
class Util_Zip {
 public:
  /// Unpacks the archive at `zipPath` into `dirPath`, replacing files of the same name; an archive that is refused
  /// writes nothing. Gives `dirPath`.
  static std::filesystem::path ExtractZip(const std::filesystem::path& zipPath, const std::filesystem::path& dirPath);
  /// The same from a stream, which is read to its end and closed.
  static std::filesystem::path ExtractZip(std::unique_ptr<std::istream> zipStream,
                                          const std::filesystem::path& dirPath);
  /// Packs every file under `dirPath` into the archive `zipPath`. Gives `zipPath`.
  static std::filesystem::path CreateZip(const std::filesystem::path& zipPath, const std::filesystem::path& dirPath);
  /// The password.
  static std::string Pd();
};

}  // namespace tovik
