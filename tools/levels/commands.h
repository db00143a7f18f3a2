#pragma once

#include <filesystem>
#include <vector>

#include "tools/levels/level_id.h"

namespace tovik::levels {

// Each returns whether all went well. The first two rewrite the sources of `repository`; the others judge what was
// baked.

/// Makes these levels anew, except the hand-made ones, which it only tunes.
bool Generate(const std::filesystem::path& repository, std::vector<LevelId> ids);
/// Sets the moves and stars of these levels anew and leaves the rest as it is.
bool Retune(const std::filesystem::path& repository, std::vector<LevelId> ids);
/// Holds each level against the rules, then plays it until it is won.
bool Check(const std::vector<LevelId>& ids);
/// Writes win rates, as a table and a plot, and contact sheets of the boards.
bool Report(const std::filesystem::path& folder, const std::vector<LevelId>& ids, int games);

}  // namespace tovik::levels
