#pragma once

#include "level_screens/level_scene/level_topic.h"

namespace tovik {

/// Takes the moves that `GameAddMovesAniWindow` brings. A continue also reopens the level and places its boosters.
class ExtraMoves final : public LevelTopic {
 public:
  /// The plain continues of this game, and those that the wheel gave.
  int CoinCount() const { return coinCount; }
  int AdCount() const { return adCount; }

 private:
  void OnSceneInit() override;
  void OnGameStart() override { coinCount = adCount = 0; }

  void AddMovesCount(int count);
  void AddMovesCountBySale();
  void AddMovesCountOnly(const Json& grant);
  /// What a bought continue does first: the level is not won, and items may fall again. False for a level that the
  /// player has left meanwhile.
  bool RestartFalls();
  /// False for a level that the player has left meanwhile.
  bool Reopen(int moves);
  /// Places the boosters of the continue that made the count this, and what the wheel has guaranteed.
  void AddBooster(int resurgentCount);
  void Place(int booster, bool isLast);

  int coinCount = 0, adCount = 0;
};

}  // namespace tovik
