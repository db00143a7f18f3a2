#pragma once

#include "engine/core/json.h"

/// How far the star and level chests are, and what they ask for. A goal that the server announces stays pending until
/// its chest takes it over.
namespace tovik::ChestGoals {

/// The player's block with "starCount" and "level".
Json Progress();
int StarCount();
/// The level at which the next level chest opens.
int ChestLevel();

/// 0 when there is none.
int PendingStarGoal();
/// Each does nothing unless a positive goal is pending.
void AdoptStarGoal();
void AdoptLevelGoal();

}  // namespace tovik::ChestGoals
