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
  bool GetState() const { return isOpen; }
  float GetCurrentFallDiff() const { return config.GetFloat("diffData", diffCurrent); }
  int GetCurrentScore() const { return scoreCurrent; }
  int GetCurrentFallDiffLevel() const { return diffCurrent; }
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

  Json config;
  std::string loseTime, playTime;
  int scoreCurrent = 0, diffCurrent = 0, noChangeStep = 0, maxNoChangeStep = 0;
  bool isOpen = false, isAddScore = false;
};

}  // namespace tovik
