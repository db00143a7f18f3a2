#pragma once

#include <array>

#include "level_screens/level_scene/level_topic.h"

namespace tovik {

/// Adds up the scene's `currentScore`, fills the ring with it, and counts the scene's `starCount` as the ring passes
/// each star. It also lays out the goal panel. A star is never taken back within a game.
class ScorePanel final : public LevelTopic {
 public:
  /// Draws the score, the moves and the goals of a game in which nothing has happened yet.
  void UpdateUI();
  /// Adds points. `ignoreAni` is for the final score: the ring jumps there, and follows no later points.
  void UpdateProgress(float sub, bool ignoreAni);

 private:
  void OnSceneInit() override;
  /// The handler of the points that the board hands out.
  void OnScore(int points);
  void OnGameStart() override;

  float CircleValue(float score) const;
  void UpdateProgressAction(float value);
  void InitScoreStarPos();
  void LayOutGoals();

  static constexpr int kStars = 3;

  Tween filling;
  /// Which stars have been reached.
  std::array<bool, kStars> scoreStarStatus{};
  bool stopProgressUpdate = false;
};

}  // namespace tovik
