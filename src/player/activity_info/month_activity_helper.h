#pragma once

#include "framework/constants/level_state.h"

namespace tovik {

/// Whether a side level is being played, and the days of the 30-day activity that side levels belong to.
class MonthActivityHelper {
 public:
  static constexpr int kDays = 30;
  static constexpr int kChests = 3;

  static bool IsInSideLevel() { return KvConst::isInSideLevel; }
  static int SideLevelIndex() { return KvConst::sideLevelIndex; }
  static void SetInSideLevel(bool isSide, int index);

  /// Up to 30 on the last day and 31 after it; 0 when there is no activity.
  static int GetTodayIndex();
  /// The days won so far.
  static int GetKeyCount();
  static void ResetActivityStatue();

  /// Opens every side level. Only the tester console may set it.
  static inline bool isGm = false;
};

}  // namespace tovik
