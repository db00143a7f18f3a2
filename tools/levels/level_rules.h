#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"

namespace tovik::levels {

/// What is wrong with a level beyond what the game itself refuses: goals that cannot be met, items without what they
/// need, tutorials that would leave input blocked. Empty for a sound level.
std::vector<std::string> BrokenRules(const Json& document);

}  // namespace tovik::levels
