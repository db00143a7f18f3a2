#pragma once

namespace tovik {

/// The automatic player that measures levels.
class RobotHelper {
 public:
  /// Once for each of its games, won or lost, in place of the level's ending.
  static void OnGameFinish() {
    // TODO(rules/robot)
  }
};

}  // namespace tovik
