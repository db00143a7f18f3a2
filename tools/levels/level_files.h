#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/levels/level_id.h"

namespace tovik::levels {

/// The source of each level, without its `level` line.
using LevelTexts = std::map<LevelId, std::string>;

LevelTexts ReadLevelFiles(const std::filesystem::path& folder);
/// The hand-made levels go to one file, the others to a file for each hundred.
void WriteLevelFiles(const std::filesystem::path& folder, const LevelTexts& texts);

/// The rows of a source.
std::string BoardOf(std::string_view text);
/// A source without its `moves` and `stars` lines.
std::string BodyOf(std::string_view text);

}  // namespace tovik::levels
