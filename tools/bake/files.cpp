/*
 * Reads, writes and lists files for the bake, and turns a byte offset into a file and line for
 * error messages. A read that fails throws, so callers need no check.
 */
#include "tools/bake/files.h"

#include "engine/core/files.h"

namespace tovik::bake {

Place Place::AtOffset(const Path& file, std::string_view text, size_t offset) {
  return {file, 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'))};
}

std::string Place::Text() const { return fmt::format("{}:{}", file.string(), line); }

SourceError::SourceError(const Place& place, std::string_view message)
    : std::runtime_error(fmt::format("{}: error: {}", place.Text(), message)) {}

std::string ReadBytes(const Path& file) {
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error(fmt::format("error: cannot read {}", file.string()));
  return std::move(*bytes);
}

void WriteBytes(const Path& file, std::string_view bytes) {
  using std::filesystem::perms;
  WriteFile(file, bytes, Durability::Cached);
  permissions(file, perms::group_read | perms::others_read, std::filesystem::perm_options::add);
}

std::vector<Path> FilesUnder(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  // A missing folder counts as an empty one.
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const Path& path = entry.path();
    if (!entry.is_regular_file() || path.filename().string().starts_with('.')) continue;
    if (extension.empty() || path.extension() == extension) files.push_back(path);
  }
  // Directory iteration has no fixed order; sorting gives steps that depend on file order the same
  // result on each run.
  std::ranges::sort(files);
  return files;
}

}  // namespace tovik::bake
