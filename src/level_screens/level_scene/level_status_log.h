#pragma once

#include "level_screens/level_scene/level_topic.h"

namespace tovik {

/// Records the whole board for the analytics at each accepted tap.
class LevelStatusLog final : public LevelTopic {
 public:
  /// Each cell as its lock's and its item's bits together, with the item's state, and the props owned.
  void BILevelStatus() const;

 private:
  void OnTouchSuccessful() override { BILevelStatus(); }
};

}  // namespace tovik
