#pragma once

#include "level_screens/level_scene/level_topic.h"

namespace tovik {

/// Tells the rest of the game that a level has begun, and takes over what the start animation has granted.
class LevelEntry final : public LevelTopic {
 private:
  void OnSceneInit() override;
  void OnGameStart() override;
  void OnPlayStart(const std::optional<std::map<int, int>>& grant) override;
};

}  // namespace tovik
