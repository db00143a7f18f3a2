#pragma once

#include "engine/scene/component.h"
#include "rules/constants/item_tables.h"

namespace tovik {

enum class DiffState { Normal, Special };

/// Move-phase difficulty. For a player who keeps failing, it alternates the refill between a normal phase and a special
/// one in which a few colours are favoured, by writing the weights that `ColorDealer` reads.
class DiffManager final : public Component {
 public:
  /// The one of the running level scene.
  static Ref<DiffManager> Instance() { return instance; }

  /// At the start of a game, after the level is reloaded.
  void Init();
  DiffState GetNowDiffState() const { return state; }
  /// The moves made so far.
  int NowStep() const { return nowStep; }

  /// Asks the refill to draw new favourites; it clears this when it has.
  bool isChangeState = false;

 private:
  static constexpr Const::DifficultyWeights DIFF_NORMAL = {1, 1, 1, 1, 1, 1};

  void OnCreate() override { instance = this; }
  void SetNowCurrentWeight(const Json& diffConfig, const std::string& plan);
  void OnChangeMove(int movesLeft);

  static inline Ref<DiffManager> instance;

  Const::DifficultyWeights fallWeights = DIFF_NORMAL;
  DiffState state = DiffState::Normal;
  int normalStep = 0, specialStep = 0, nowCount = 0, nowStep = 0, totalStep = 0;
  bool isOpen = false;
};

}  // namespace tovik
