#pragma once

#include "level_screens/level_scene/level_topic.h"

namespace tovik {

class Text;

/// Keeps the moves and their number on the information panel, which turns red and pulses for the last five.
class MoveCounter final : public LevelTopic {
 public:
  /// Grants `count` moves (`add`) or spends them. With none left, input is blocked.
  void UpdateMoves(int count, bool add);
  /// Whichever of the two numbers is showing.
  Ref<Text> MoveText() const;

 private:
  void OnSceneInit() override;
  void OnGameStart() override;
  void ChangeMovesAni();
  void ShowLastFiveTip();

  Tween pulse;
};

}  // namespace tovik
