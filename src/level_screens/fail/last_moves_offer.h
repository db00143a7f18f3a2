#pragma once

#include "level_screens/level_scene/level_topic.h"

namespace tovik {

/// Offers a video for more moves, once in a game, when the board rests with just a few left.
class LastMovesOffer final : public LevelTopic {
 private:
  void OnGameStart() override { isShow = true; }
  void OnFallFinish() override;

  /// The offer may still be made.
  bool isShow = true;
};

}  // namespace tovik
