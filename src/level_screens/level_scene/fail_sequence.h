#pragma once

#include "level_screens/level_scene/level_topic.h"

namespace tovik {

/// What follows when the moves have run out.
class FailSequence final : public LevelTopic {
 public:
  void OnGameFail();
};

}  // namespace tovik
