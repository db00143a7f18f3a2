#pragma once

namespace tovik {

/// The streak of won levels. It is taken out of the document while a level is played, so that leaving loses it.
class CrownHelper {
 public:
  static constexpr int kMaxLevel = 3;

  static int Level();
  /// The first main level at which wins count.
  static int UnlockLevel();

  /// When a level starts.
  static void CrownLevelClear();
  /// When it ends, before NOTICE_GAME_FINISH.
  static void CrownLevelResume();
  /// After the player's current level has taken the result.
  static void CountResult(bool won);
};

}  // namespace tovik
