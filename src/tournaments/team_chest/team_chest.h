#pragma once

#include <string>

#include "engine/core/json.h"

/// What the team chest's button and windows share.
namespace tovik::TeamChest {

/// The event's statuses: the button's plain face, in progress, and the target reached.
enum Status { kPlainFace = -1, kInProgress = 1, kReached = 4 };

/// None while the event does not run.
Json Entry();
/// How analytics names the player's team, and how far it is.
std::string TeamNameAndId();
std::string Progress(const Json& entry);
void ShowFailure();

}  // namespace tovik::TeamChest
