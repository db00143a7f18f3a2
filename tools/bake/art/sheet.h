#pragma once

#include "tools/bake/art/sprite.h"

namespace tovik::bake {

/// Whether the file only holds definitions and tables for the sheets around it.
bool IsSharedSheet(const Path& file);

/// The sprites of a sheet, which also sees the shared files of `artFolder` and of its own folder.
std::vector<Sprite> ReadSheet(const Path& file, const Path& artFolder);

}  // namespace tovik::bake
