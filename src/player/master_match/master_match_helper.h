#pragma once

#include "engine/core/object.h"

namespace tovik {

class Text;

/// Tells what the player is playing, and stands between the hall's play button and a level.
class MasterMatchHelper {
 public:
  /// Nothing to prepare: the tournament's state is its model's.
  static void Init() {}
  static bool isPlayMaster();

  /// Writes "Level 27", "Stage 3" or, away from the home page, the side level's caption.
  static void ChangeLevelText(Ref<Text> label, int level, bool isHallHome);
  /// With the level that is next.
  static void ChangeLevelText(Ref<Text> label, bool isHallHome);

  /// Releases the popup queue if a level may start; otherwise shows the player why not.
  static bool CheckCanPlayLevel();
};

}  // namespace tovik
