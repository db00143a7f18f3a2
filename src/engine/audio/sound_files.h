#pragma once

#include <filesystem>
#include <string_view>

namespace tovik {

/// The baked file of a sound, or null.
const std::filesystem::path* FindSound(std::string_view name);
/// The same, but an unknown name is a recorded error.
const std::filesystem::path* RequireSound(std::string_view name);

}  // namespace tovik
