#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tovik::bake {

using Path = std::filesystem::path;

/// A line of a source file.
struct Place {
  Path file;
  int line = 1;

  static Place AtOffset(const Path& file, std::string_view text, size_t offset);
  std::string Text() const;
};

/// A fault in a source file, worded as a compiler would word it.
class SourceError : public std::runtime_error {
 public:
  SourceError(const Place& place, std::string_view message);
};

/// Throws if the file cannot be read.
std::string ReadBytes(const Path& file);
/// Writes a file that anybody may read. Another process sees the old contents or the new, never a part of them.
void WriteBytes(const Path& file, std::string_view bytes);
/// The files at any depth under `folder`, sorted, without hidden ones; only those with `extension`, if one is given.
std::vector<Path> FilesUnder(const Path& folder, std::string_view extension = {});

}  // namespace tovik::bake
