#pragma once

#include <map>
#include <vector>

#include "level_screens/level_scene/level_topic.h"

namespace tovik {

/// Puts on the board what a level starts with: first what a video has granted, then the boosters of the crown streak,
/// then those that the player chose, each of which is paid for once it has found a cube. Input stays blocked until the
/// last has landed; in a tutorial level they are all there at once.
class StartBoosters final : public LevelTopic {
 public:
  /// Drops these boosters (id to count) together, in the middle of a game. Those that find no cube are lost.
  void DropAtOnce(const std::map<int, int>& boosters);

 private:
  struct Placement {
    int booster = 0;
    bool isPlayers = false, isLast = false;
  };

  void OnPlayStart(const std::optional<std::map<int, int>>&) override { UseAdProp(); }
  void OnUpdate() override;

  void UseAdProp();
  void GrantInTutorial(int moves, const std::vector<int>& boosters);
  /// Returns when the chosen boosters may follow, or nothing when the last granted one found no cube.
  std::optional<float> FlyIn(const std::vector<int>& boosters);
  void UseBooster();
  void Place(const Placement& placement);
  /// Blocks input, whatever else releases it, for at least that long.
  void HoldBoard(float seconds);
  /// The chosen boosters give the board back so long after the last of them, or after one that found no cube.
  void EndPlacingAfter(float seconds);
  void TryRelease();

  int crownLevel = 0;
  /// Cell index to booster, for the analytics.
  std::map<int, int> placed;
  int holds = 0;
  bool placing = false;
};

}  // namespace tovik
