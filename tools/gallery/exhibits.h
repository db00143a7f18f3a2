#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tovik::gallery {

// Each draws the assets of these paths to sheets in `folder`.

/// Whole screens at half size, and smaller templates as large as fits a tile.
void DrawTemplates(const std::filesystem::path& folder, const std::vector<std::string>& paths);
/// A row for each effect, at several times after its start.
void DrawEffects(const std::filesystem::path& folder, const std::vector<std::string>& paths);
void DrawSprites(const std::filesystem::path& folder, const std::vector<std::string>& paths);

}  // namespace tovik::gallery
