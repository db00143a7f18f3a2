#include "engine/core/files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace tovik {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code ignored;
  if (!fs::is_regular_file(path, ignored)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

void WriteFile(const fs::path& path, std::string_view bytes, Durability durability) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::string draft = path.string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  std::FILE* file = descriptor < 0 ? nullptr : fdopen(descriptor, "wb");
  if (!file) throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());

  const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                       std::fflush(file) == 0 && (durability == Durability::Cached || fsync(descriptor) == 0);
  if (std::fclose(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return;
  const int reason = errno;
  unlink(draft.c_str());
  throw std::system_error(reason, std::generic_category(), "cannot write " + path.string());
}

std::optional<fs::path> PathInside(const fs::path& root, std::string_view relative) {
  const fs::path path(relative);
  const bool unsafe = relative.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos ||
                      path.is_absolute() || std::ranges::count(path, "..") > 0;
  if (unsafe || path.empty() || path.lexically_normal() == ".") return std::nullopt;
  return root / path;
}

fs::path MoveAside(const fs::path& path) {
  for (int number = 1;; ++number) {
    fs::path aside = fmt::format("{}.damaged-{}", path.string(), number);
    if (fs::exists(aside)) continue;
    fs::rename(path, aside);
    return aside;
  }
}

}  // namespace tovik
