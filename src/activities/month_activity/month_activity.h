#pragma once

#include "engine/core/json.h"

/// What the 30-day activity's button and calendar share.
namespace tovik::MonthActivity {

/// The player's cycle: `server.monthActivity`.
Json Data();
/// The chest states, `KvConst::MonthActivityStatus`, and the keys that each needs.
int ChestStatus(int chest);
int ChestTarget(int chest);
/// Makes openable every locked chest that `keys` reach, and returns whether one changed. Saves.
bool UnlockReachedChests(int keys);

}  // namespace tovik::MonthActivity
