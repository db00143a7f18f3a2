#pragma once

#include <array>
#include <string>

/// How a kind of daily task is shown. A kind that only the server knows gets a plain icon, and its text is the
/// kind's word, which the word table may lack.
namespace tovik::TaskLook {

/// The sprites of the kinds of task, by the index that the kind's table gives.
inline constexpr std::array<const char*, 6> kIcons = {"icon_heart", "icon_star", "prop_hammer",
                                                      "prop_coins", "icon_ad",   "prop_chest"};
/// The name of a sprite.
const char* Icon(const std::string& type);
/// The kind's own word with the stage's target: "Levels to win: 3".
std::string Description(const std::string& type, int target);

}  // namespace tovik::TaskLook
