#include "player/running/game_running_data.h"

namespace tovik {

TOVIK_MODEL(GameRunningData);

}  // namespace tovik
