#pragma once

#include <string>

/// How a kind of daily task is shown. A kind that only the server knows gets a plain icon and text.
namespace tovik::TaskLook {

/// The name of a sprite.
const char* Icon(const std::string& type);
/// "Win 3 levels".
std::string Description(const std::string& type, int target);

}  // namespace tovik::TaskLook
