#pragma once

#include "level_screens/level_scene/level_topic.h"

namespace tovik {

/// Records the whole board for the analytics before each move.
class LevelStatusLog final : public LevelTopic {
 private:
  void OnTouchSuccessful() override;
};

}  // namespace tovik
