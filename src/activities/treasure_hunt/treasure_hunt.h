#pragma once

#include "engine/core/json.h"

/// What the treasure hunt's button and windows share.
namespace tovik::TreasureHunt {

/// The running hunt, or none.
Json Activity();
/// The player's pieces: `server.hallHuntData`.
Json Progress();
/// The hunt that the player plays, and how far it is: "sn" and "score".
Json Status();
/// The level from which the hunt is played.
int UnlockLevel();

}  // namespace tovik::TreasureHunt
