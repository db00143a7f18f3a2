#pragma once

#include "engine/scene/component.h"
#include "rules/constants/item_tables.h"

namespace tovik {

enum class DiffState { Normal, Special };

/// A difficulty plan as its designer writes it down: for one level, the refill and start weights for two to six
/// colours. The game reads the configuration that is made from these, not these.
struct DiffPlan {
  int level = 0;
  std::array<Const::DifficultyWeights, 5> fallWeights{}, startWeights{};
};

/// A designer's plans, with the lengths of the special and of the normal phase; -1 for the defaults.
struct DiffPlanManager {
  std::vector<DiffPlan> plans;
  int specialStep = -1, normalStep = -1;
};

/// Move-phase difficulty. For a player who keeps failing, it alternates the refill between a normal phase and a special
/// one in which a few colours are favoured, by writing the weights that the level's refill reads.
class DiffManager final : public Component {
 public:
  /// The one of the running level scene.
  static Ref<DiffManager> Instance() { return instance; }

  /// At the start of a game, after the level is reloaded.
  void Init();
  /// Sets the weights of the refill and of the start board from the level's plan.
  void SetNowCurrentWeight();
  /// The weights of the difficulty levels 1 to 6, under the keys "1" to "6"; a missing one is 0.
  static Const::DifficultyWeights GetWeights(const Json& weights);
  /// After each move, with the moves left.
  void OnChangeMove(int movesLeft);
  DiffState GetNowDiffState() const { return state; }
  void SetTotalStep(int steps) { totalStep = steps; }
  /// The moves made so far.
  int NowStep() const { return nowStep; }

  /// Asks the refill to draw new favourites; it clears this when it has.
  bool isChangeState = false;

 private:
  static constexpr Const::DifficultyWeights DIFF_NORMAL = {1, 1, 1, 1, 1, 1};

  void OnCreate() override { instance = this; }

  static inline Ref<DiffManager> instance;

  /// The "difficult_config" and "level_config" sections of the configuration.
  Json diffConfig, levelConfig;
  Const::DifficultyWeights fallWeights = DIFF_NORMAL, startWeights1 = DIFF_NORMAL, startWeights2 = DIFF_NORMAL;
  DiffState state = DiffState::Normal;
  int normalStep = 0, specialStep = 0, nowCount = 0, nowLevel = 0, nowStep = 0, totalStep = 0;
  bool isOpen = false;
};

}  // namespace tovik
