#pragma once

#include "board/core/slot.h"
#include "level_screens/level_scene/level_topic.h"

namespace tovik {

/// Turns a cube into a booster that the player was given: by a continue, at the start of a level, by a video. The
/// caller blocks input meanwhile.
class BoosterPlacer final : public LevelTopic {
 public:
  /// The rhythm of a row of placements, in seconds.
  static constexpr float kFirstDelay = 0.1f, kInterval = 0.38f, kReleaseAfterLast = 0.73f, kReleaseWithoutCube = 0.35f;

  /// A rocket, a bomb or a disco ball, without a colour. Grants come from outside and may name anything.
  static bool IsBooster(int bit);

  /// Drops the booster on the cell's cube, whose colour it takes, in 0.68 s, and clears `Slot::isChoose`. While a
  /// tutorial runs it is there at once, unless `alwaysAnimates`. Does nothing for a bit that is no booster.
  void ChangeShape(Ref<Slot> cell, int bit, bool alwaysAnimates);
  /// Gives the board back to the player.
  void ReleaseBoard();
  void ReleaseBoardAfter(float seconds);
  /// Draws the boosters that a tutorial left uncovered above its veil again, or puts them under it for good.
  void KeepUncoveredAbove(bool keep);

 private:
  void OnGameStart() override { uncovered.clear(); }

  /// Put in at once while a tutorial runs. Its veil covers the board, and a booster comes under it like every other
  /// item, unless the lesson is one that leaves boosters bright.
  void PlaceForTutorial(Ref<Slot> cell, Ref<Shape> booster);
  void Drop(Ref<Slot> cell, Ref<Shape> booster);

  std::vector<ShapeLease> uncovered;
};

}  // namespace tovik
