#pragma once

#include "level_screens/level_scene/level_topic.h"

namespace tovik {

/// Offers a video for more moves, once in a game, when the board rests with just a few left.
class LastMovesOffer final : public LevelTopic {
 public:
  /// Makes the offer if the moves left are those of the placement, nothing is in the air, and its video may play.
  void OnCheckLastFiveMovesShow();

 private:
  void OnGameStart() override { isShow = true; }
  void OnFallFinish() override;

  /// The offer may still be made.
  bool isShow = true;
};

}  // namespace tovik
