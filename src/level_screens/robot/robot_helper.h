#pragma once

#include "level_screens/facade/game_facade.h"
#include "level_screens/robot/regular_robot_tester.h"

namespace tovik {

/// What the level's ending needs of the automatic player.
class RobotHelper {
 public:
  static bool IsInRobotState() { return RegularRobotTester::isRunning; }
  /// These pass on to the level's robot while it runs. The level scene's own steps call the first two.
  static void InitRobot() {
    if (IsInRobotState()) Robot().InitRobot();
  }
  static void StartRobot() {
    if (IsInRobotState()) Robot().StartRobot();
  }
  /// Once for each of its games, won or lost, in place of the level's ending.
  static void OnGameFinish() {
    if (IsInRobotState()) Robot().OnGameFinish();
  }

 private:
  static RegularRobotTester& Robot() { return *RegularRobotTester::Instance(); }
};

}  // namespace tovik
