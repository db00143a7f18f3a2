#pragma once

#include "level_screens/level_scene/level_topic.h"
#include "player/running/game_running_data.h"

namespace tovik {

/// Records a won level, once for each game, and hands the result to the player's data with "NOTICE_GAME_FINISH".
class FinishRecord final : public LevelTopic {
 public:
  /// Every call also asks for the success window's content.
  void GameFinish();

 private:
  void OnGameStart() override { isEnd = false; }

  void FinishSideLevel();
  void FinishMainLevel();
  /// Completes the result with what main and side levels share.
  void Publish(LastGameData result);
  void PlayInsertVideo();
  /// The interstitial before the success window has closed.
  void OnPlayAdClose();

  bool isEnd = false;
};

}  // namespace tovik
