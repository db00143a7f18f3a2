#pragma once

#include "level_screens/level_scene/level_topic.h"

namespace tovik {

/// A tuning tool that taps at random at the highest game speed. It plays each level twenty times from the player's
/// level on, and writes the final boards to "regularRobotResult/<level>_results" in the data folder. The level that it
/// has reached is its own: the player's never changes.
class RegularRobotTester final : public LevelTopic {
 public:
  /// Switched on.
  static inline bool isRunning = false;

  /// The robot of the level scene that is running; none outside a level.
  static Ref<RegularRobotTester> Instance();
  /// Switching it on starts the level anew; switching it off leaves the running game to the player.
  void ChangeRobotStatus();
  /// Takes the level that is starting as one of its games: the same draws every time, and no windows.
  void InitRobot();
  /// Starts tapping, a little after the board has come in.
  void StartRobot();
  /// Stops tapping in this game.
  void StopRobot();
  /// Records the board and starts the next game. Only the first call of a game counts.
  void OnGameFinish();
  /// The moves of the game so far, a line each: how many targets there were, and which was tapped.
  const std::string& Result() const { return result; }

 private:
  void OnSceneInit() override;
  void OnGameStart() override;
  void OnPlayStart(const std::optional<std::map<int, int>>&) override;
  void OnUpdate() override;

  void Stop();
  void Move();

  bool isPlaying = false;
  /// Frames since the last move.
  int delta = 0;
  std::string result;
};

}  // namespace tovik
