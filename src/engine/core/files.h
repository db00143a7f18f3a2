#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tovik {

/// The whole content of a regular file; nothing if there is none or it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Whether a write waits for the disk. Either survives the end of the process; only `Synced` survives a power cut.
enum class Durability { Synced, Cached };

/// Replaces a file in one step, so that a crash leaves the old content or the new. Missing folders are made, and only
/// the owner may read the file. Throws on failure.
void WriteFile(const std::filesystem::path& path, std::string_view bytes, Durability durability = Durability::Synced);

/// `root / relative` for a name that came from outside; nothing if it is empty, absolute, names a drive or holds a
/// ".." step.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& root, std::string_view relative);

/// Renames a damaged file to a free name beside it, and returns that name.
std::filesystem::path MoveAside(const std::filesystem::path& path);

}  // namespace tovik
