#pragma once

#include "framework/bus/args.h"
#include "framework/bus/notice.h"

namespace tovik {

// What the hall shows by itself on every entry, as lists of the notices that ask for it. The order of play is that of
// the functions here. Each is asked when the queue is built, not when its steps come up.

/// What a won level has earned flies to its button, and new buttons introduce themselves.
std::vector<std::string_view> AnimationNotices(bool won);
/// Has effects: it marks what is offered only once.
std::vector<std::string_view> WindowNotices(bool won);
/// The booster that the player's level brings, or the empty text.
std::string_view NewBooster();
bool OffersNextLevel();

bool IsDailyRewardDue();

/// Opens a window that will release the queue, or releases it now if the window cannot be opened.
void OpenOrRelease(std::string_view windowClass, const Args& args = {});

/// Lets a feature that the hall knows nothing of say when its notice is queued. A constant in the feature's source:
///
///     const QueueCondition kDiamonds(NOTICE_BUILD_BTN_COLLECT_DIAMOND_ANI, [] { return PaysDiamonds(); });
class QueueCondition {
 public:
  QueueCondition(Notice<> notice, bool (*holds)());
  /// False for a notice without a condition.
  static bool Holds(std::string_view notice);
};

}  // namespace tovik
