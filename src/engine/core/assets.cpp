/*
 * Turns loosely written asset paths into files below one root folder. `Read` relies on `Locate`
 * for its checks, so both refuse the same paths. `List` only normalises its folder, and gives
 * paths relative to the root.
 */
#include "engine/core/assets.h"

#include <algorithm>

#include "engine/core/files.h"

namespace tovik {

namespace fs = std::filesystem;

const fs::path& Assets::Root() {
  // A program at /game/bin/run gives /game/assets.
  static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
  return root;
}

std::string Assets::Normalize(std::string_view path) {
  std::string result = ToLower(path);
  // Only a single digit counts: "skin2/ui/a.png" becomes "ui/a.png", while "skin12/a.png" stays
  // whole.
  if (result.size() > 6 && result.starts_with("skin") && result[4] >= '0' && result[4] <= '9' && result[5] == '/') {
    result.erase(0, 6);
  }
  return result;
}

std::optional<fs::path> Assets::Locate(std::string_view path) {
  if (path.find('\0') != path.npos) return std::nullopt;
  // Resolving the dots first turns "a/../../b" into "../b", so testing the first segment is
  // enough.
  const fs::path relative = fs::path(Normalize(path)).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
  std::error_code error;
  if (!fs::is_regular_file(Root() / relative, error)) return std::nullopt;
  return Root() / relative;
}

std::optional<std::string> Assets::Read(std::string_view path) {
  const std::optional<fs::path> file = Locate(path);
  return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder) {
  std::vector<std::string> paths;
  std::error_code error;
  // With the error code, a missing folder gives an empty list instead of an exception.
  for (const auto& entry : fs::recursive_directory_iterator(Root() / Normalize(folder), error)) {
    if (entry.is_regular_file()) paths.push_back(entry.path().string().substr(Root().string().size() + 1));
  }
  std::ranges::sort(paths);
  return paths;
}

int SharedTail(std::string_view a, std::string_view b) {
  // Compares from the last segment back: "sounds/ui/click" and "ui/click" share 2.
  const std::vector<std::string_view> first = Split(a, "/"), second = Split(b, "/");
  return static_cast<int>(std::mismatch(first.rbegin(), first.rend(), second.rbegin(), second.rend()).first -
                          first.rbegin());
}

}  // namespace tovik
