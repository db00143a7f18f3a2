/*
 * Makes `GameRunningData` known as a model; its state is in the header.
 */
#include "player/running/game_running_data.h"

#include "framework/framework.h"

namespace tovik {

TOVIK_MODEL(GameRunningData);

}  // namespace tovik
