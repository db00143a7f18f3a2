#pragma once

#include "level_screens/level_scene/level_topic.h"

namespace tovik {

/// The celebration and the bonus after the last goal is met.
class WinSequence final : public LevelTopic {
 public:
  void OnGameWin();
};

}  // namespace tovik
