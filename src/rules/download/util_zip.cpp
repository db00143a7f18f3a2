/*
 * Gives the `Zip` code the package password and turns a missing or unreadable source into an
 * exception. Both ways of unpacking first load the whole archive into memory.
 */
#include "rules/download/util_zip.h"

#include <iterator>

#include "engine/core/files.h"
#include "engine/storage/zip.h"
#include "framework/constants/kv_const.h"

namespace tovik {

std::filesystem::path Util_Zip::ExtractZip(const std::filesystem::path& zipPath, const std::filesystem::path& dirPath) {
  const std::optional<std::string> archive = ReadFile(zipPath);
  if (!archive) throw std::runtime_error("no archive at " + zipPath.string());
  Zip::Extract(*archive, dirPath, Pd());
  return dirPath;
}

std::filesystem::path Util_Zip::ExtractZip(std::unique_ptr<std::istream> zipStream,
                                           const std::filesystem::path& dirPath) {
  if (!zipStream || !*zipStream) throw std::runtime_error("no archive in the stream");
  const std::string archive{std::istreambuf_iterator<char>(*zipStream), std::istreambuf_iterator<char>()};
  // The stream is closed before unpacking starts, so it no longer holds its source open while
  // files are written.
  zipStream.reset();
  Zip::Extract(archive, dirPath, Pd());
  return dirPath;
}

std::filesystem::path Util_Zip::CreateZip(const std::filesystem::path& zipPath, const std::filesystem::path& dirPath) {
  // The archive is complete in memory before `zipPath` is written, so a failure while packing
  // leaves an earlier archive there untouched.
  WriteFile(zipPath, Zip::PackFolder(dirPath, Pd()));
  return zipPath;
}

std::string Util_Zip::Pd() { return KvConst::PackPassword(); }

}  // namespace tovik
