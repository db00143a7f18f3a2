#pragma once

#include <string>
#include <string_view>

namespace tovik {

/// What `GetSkinLocation` answers in the running game: the A/B strategy's folder for a resource kind that it decides,
/// else the folder of the player's skin.
std::string ChooseSkinLocation(std::string_view kind);

}  // namespace tovik
