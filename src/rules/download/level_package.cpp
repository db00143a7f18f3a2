/*
 * Checks a downloaded level archive and puts its files in place of the level folder. `Install`
 * first lets `Inspect` unpack the archive in memory and read each level, then hands the files to
 * `ReplaceFolder`, which writes them beside the folder and swaps by renaming. An exception from
 * either step is turned into a failure notice and `false`.
 */
#include "rules/download/level_package.h"

#include "engine/core/files.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/zip.h"
#include "framework/bus/event_manager.h"
#include "framework/constants/notices/levels.h"
#include "rules/download/util_download_zip.h"
#include "rules/download/util_zip.h"
#include "rules/level/guide.h"
#include "rules/level/level_document.h"
#include "rules/level/level_loader.h"

namespace tovik {
namespace {

namespace fs = std::filesystem;

constexpr char kGuideFile[] = "Guide.json";
constexpr size_t kMaxUnpackedBytes = size_t{64} << 20;

std::string Password() { return Util_Zip::Pd(); }

// Accepts "0012.txt" and "b0003.txt": what is left without the ending and one leading "b" must be
// a number.
bool IsLevelFile(std::string_view name) {
  if (!name.ends_with(".txt")) return false;
  name.remove_suffix(std::string_view(".txt").size());
  return ToInteger(name.substr(name.starts_with('b') ? 1 : 0)).has_value();
}

bool IsTextTable(const Json& table) {
  return table.IsObject() &&
         std::ranges::all_of(table.Members(), [](const auto& entry) { return entry.value.IsString(); });
}

/// Throws if the archive cannot be used.
Zip::Files Inspect(std::string_view archive) {
  Zip::Files files = Zip::Unpack(archive, Password(), kMaxUnpackedBytes);
  bool hasLevel = false;
  for (const auto& [name, text] : files) {
    if (!IsLevelFile(name)) continue;
    // Each level is parsed now, while nothing on disk has changed, since one that throws must
    // reject the whole package.
    LevelDocument::Read(LevelLoader::ReadDownloaded(text)).RequireGoal();
    hasLevel = true;
  }
  // It would replace every level installed before with the shipped ones.
  if (!hasLevel) throw std::runtime_error("the package holds no level");
  if (files.contains(kGuideFile) && !IsTextTable(Json::TryParse(files[kGuideFile]))) {
    // The folder is replaced whole, so the installed texts have to travel with the new files or
    // they would be lost. Without installed texts the package goes in with none.
    files.erase(kGuideFile);
    if (auto old = ReadFile(LevelPackage::Folder() / kGuideFile)) files[kGuideFile] = std::move(*old);
  }
  files[std::string(Util_DownloadZip::downloadFileName)] = archive;
  return files;
}

void ReplaceFolder(const fs::path& folder, const Zip::Files& files) {
  const fs::path incoming = folder.string() + ".new", outgoing = folder.string() + ".old";
  // Leftovers of an interrupted run: old files would mix with the new ones, and a rename onto a
  // folder that is not empty fails.
  fs::remove_all(incoming);
  fs::remove_all(outgoing);
  try {
    for (const auto& [name, content] : files) WriteFile(incoming / name, content, Durability::Cached);
  } catch (const std::exception&) {
    // What was written would keep its space until the next package.
    std::error_code ignored;
    fs::remove_all(incoming, ignored);
    throw;
  }
  // `symlink_status` looks at the name itself, so a link whose target is gone is moved aside too.
  // The first installation has nothing to move.
  if (fs::exists(fs::symlink_status(folder))) fs::rename(folder, outgoing);
  fs::rename(incoming, folder);
  fs::remove_all(outgoing);
}

}  // namespace

fs::path LevelPackage::Folder() { return DataFolder::Resolve("LevelData"); }

bool LevelPackage::Install(std::string_view archive) {
  try {
    // `Inspect` finishes before the replacement begins, and reads the old "Guide.json" while it is
    // still in its place.
    ReplaceFolder(Folder(), Inspect(archive));
  } catch (const std::exception& error) {
    // The version stays unrecorded, so the next offer tries again.
    SendNotification(NOTICE_LEVEL_PACKAGE_FAIL, fmt::format("Util_Zip.ExtractZip error:{}", error.what()));
    return false;
  }
  Guide::Init();
  return true;
}

std::string LevelPackage::Pack(const fs::path& folder) { return Zip::PackFolder(folder, Password()); }

}  // namespace tovik
