/*
 * Forwards the delayed call to the level manager and returns its timer.
 */
#include "board/core/util.h"

#include "rules/board/level_manager.h"

namespace tovik {

Timer Util::DelayFuc(Action action, float delaySeconds) { return LevelManager::After(delaySeconds, std::move(action)); }

}  // namespace tovik
