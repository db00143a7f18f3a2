#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"

namespace tovik {

/// The baked, read-only files that ship with the game. Paths ignore case and cannot leave the root.
class Assets {
 public:
  /// "assets" beside the folder of the running program.
  static const std::filesystem::path& Root();

  /// Lower case, without a leading skin folder ("Skin2/"): every skin falls back to the one tree that is shipped.
  static std::string Normalize(std::string_view path);
  /// Where the file is, or none when it does not exist or the path tries to leave the root.
  static std::optional<std::filesystem::path> Locate(std::string_view path);
  static std::optional<std::string> Read(std::string_view path);
  /// The paths of all files under `folder`, sorted.
  static std::vector<std::string> List(std::string_view folder);
};

/// How many trailing segments two normalised paths share.
int SharedTail(std::string_view a, std::string_view b);

/// Finds named assets by the end of their path, so that sources can be filed by feature whatever path the code asks
/// for: among the entries with the same last segment, the one that shares the most trailing segments wins.
template <class T>
class AssetIndex {
 public:
  void Add(std::string_view path, T value) {
    std::string normal = Assets::Normalize(path);
    byName[std::string(LastSegment(normal))].push_back({std::move(normal), std::move(value)});
  }

  /// Null when nothing matches, or when two entries match equally well.
  const T* Find(std::string_view path) const {
    const std::string normal = Assets::Normalize(path);
    const auto candidates = byName.find(LastSegment(normal));
    if (candidates == byName.end()) return nullptr;
    const T* best = nullptr;
    int bestTail = 0;
    for (const auto& [candidate, value] : candidates->second) {
      if (candidate == normal) return &value;
      const int tail = SharedTail(candidate, normal);
      if (tail >= bestTail) best = tail > bestTail ? &value : nullptr;
      bestTail = std::max(bestTail, tail);
    }
    return best;
  }

 private:
  StringMap<std::vector<std::pair<std::string, T>>> byName;
};

}  // namespace tovik
