#include "tools/bake/files.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace tovik::bake {

Place Place::AtOffset(const Path& file, std::string_view text, size_t offset) {
  return {file, 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'))};
}

std::string Place::Text() const { return fmt::format("{}:{}", file.string(), line); }

SourceError::SourceError(const Place& place, std::string_view message)
    : std::runtime_error(fmt::format("{}: error: {}", place.Text(), message)) {}

std::string ReadFile(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(fmt::format("error: cannot read {}", file.string()));
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  const Path partial = fmt::format("{}.{}.partial", file.string(), gettid());
  std::ofstream stream(partial, std::ios::binary);
  stream << bytes;
  stream.close();
  if (!stream) throw std::runtime_error(fmt::format("error: cannot write {}", file.string()));
  std::filesystem::rename(partial, file);
}

std::vector<Path> FilesUnder(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const Path& path = entry.path();
    if (!entry.is_regular_file() || path.filename().string().starts_with('.')) continue;
    if (extension.empty() || path.extension() == extension) files.push_back(path);
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace tovik::bake
