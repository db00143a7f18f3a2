#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

namespace tovik {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code ignored;
  if (!fs::is_regular_file(path, ignored)) return std::nullopt;
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  // Straight into a string of the file's size: copied through a stream into one that grows, a file of a few megabytes
  // would fill several times its size of fresh memory.
  struct stat status {};
  std::string content(fstat(descriptor, &status) == 0 ? static_cast<size_t>(std::max<off_t>(status.st_size, 0)) : 0,
                      '\0');
  size_t length = 0;
  std::array<char, 4096> more{};
  for (;;) {
    // What the size promised goes into place; what a file that has grown since holds beyond it is added on.
    const bool isWithin = length < content.size();
    const ssize_t got = isWithin ? read(descriptor, content.data() + length, content.size() - length)
                                 : read(descriptor, more.data(), more.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      close(descriptor);
      if (got < 0) return std::nullopt;
      content.resize(length);
      return content;
    }
    if (!isWithin) content.append(more.data(), static_cast<size_t>(got));
    length += static_cast<size_t>(got);
  }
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
  // A drive letter, as in "C:x" or "C:/x", leaves the folder where such names are paths.
  const bool hasDrive =
      relative.size() >= 2 && std::isalpha(static_cast<unsigned char>(relative[0])) && relative[1] == ':';
  const bool unsafe = relative.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos ||
                      path.is_absolute() || hasDrive || std::ranges::count(path, "..") > 0;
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
