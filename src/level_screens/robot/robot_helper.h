#pragma once

#include "level_screens/facade/game_facade.h"
#include "level_screens/robot/regular_robot_tester.h"

namespace tovik {

/// What the level's ending needs of the automatic player.
class RobotHelper {
 public:
  /// Once for each of its games, won or lost, in place of the level's ending.
  static void OnGameFinish() { GameFacade::InstanceScene->Topic<RegularRobotTester>().OnGameFinish(); }
};

}  // namespace tovik
