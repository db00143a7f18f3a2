#pragma once

#include "engine/core/json.h"
#include "engine/scene/component.h"
#include "rules/constants/const.h"

namespace tovik {

/// Dream difficulty. Turns the strongest booster used lately and the number of moves made into the chance that a new
/// cube repeats the colour of a neighbour.
class FallDiffBoosterScoreManager final : public Component {
 public:
  /// The one of the running level scene.
  static Ref<FallDiffBoosterScoreManager> Instance() { return instance; }

  /// At the start of a game.
  void Init();
  /// Whether it applies to this game.
  bool GetState() const { return _isOpen; }
  /// The chance that a new cube repeats a neighbour's colour at the current dream level.
  float GetCurrentFallDiff() const;
  int GetCurrentScore() const { return _scoreCurrent; }
  int GetCurrentFallDiffLevel() const { return _diffCurrent; }
  /// Opens it if it was closed and closes it if it was open, from a score of 0.
  void SetState();
  /// Back to a score and a dream level of 0.
  void Reset();

 private:
  void OnCreate() override { instance = this; }
  void OnPropUse(Const::PropType kind);
  void OnFallFinsh();
  void UpdateDiffLevel();

  static inline Ref<FallDiffBoosterScoreManager> instance;

  /// Sets the current score and dream level, with their texts.
  void SetCurrent(int score, int diff);

  bool _isOpen = false;
  /// The player's "difficultyData".
  Json _levelConfig;
  std::string _loseTime, _playTime, _plan;
  /// The score of each kind of booster use; the lowest score of each score band and the moves that start each move
  /// band; the dream level by move band and score band; the chance of a repeated colour at each dream level.
  std::vector<int> _scores, _accs, _steps;
  std::vector<std::vector<int>> _diffs;
  std::vector<float> _diffData;
  /// The strongest use of the stretch, and the dream level, each with its text for the analytics.
  int _scoreCurrent = 0, _diffCurrent = 0;
  std::string _scoreCurrentStr = "0", _diffCurrentStr = "0";
  /// A stronger use came since the last fall end.
  bool _isAddScore = false;
  int _noChangeStep = 0, _maxNoChangeStep = 0;
};

}  // namespace tovik
