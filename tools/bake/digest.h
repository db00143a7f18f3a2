#pragma once

#include <string>
#include <string_view>

namespace tovik::bake {

/// A hexadecimal digest that stands for `bytes` in keys and file names.
std::string Digest(std::string_view bytes);

}  // namespace tovik::bake
