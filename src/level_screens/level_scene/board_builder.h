#pragma once

#include "board/core/slot.h"

namespace tovik {

class Level;

/// Makes the cells, the frame and the starting items of a level, and hands them to `LevelManager`.
class BoardBuilder {
 public:
  BoardBuilder(Ref<Node> ballRoot, Ref<Node> borderRoot) : ballRoot(ballRoot), borderRoot(borderRoot) {}

  /// Replaces whatever the two roots hold with the cells, the frame and the items of the level.
  void InitLevelSlots(Level& level) const;
  /// Marks the floor that the ducks must reach: the lowest item of each duck's column that is not a wall.
  static void InitToyHorseArrow();

 private:
  Slots CreateSlots(const Level& level) const;

  Ref<Node> ballRoot, borderRoot;
};

}  // namespace tovik
