/*
 * Checks and spends the stock of a prop; the short circuit in `Take` keeps one use from costing
 * both a timed and an owned one.
 */
#include "level_screens/props/level_props.h"

#include "player/props/prop_helper.h"

namespace tovik {

bool LevelProp::IsHeld() const {
  return PropHelper::GetPropCount(id) > 0 || PropHelper::GetRecentFreeItemEndTime(freeId) != 0;
}

bool LevelProp::Take() const {
  return PropHelper::CheckAndChangePropCount(freeId, -1) || PropHelper::CheckAndChangePropCount(id, -1);
}

}  // namespace tovik
