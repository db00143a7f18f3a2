#pragma once

#include "player/popup_queue/task_queue.h"

namespace tovik {

/// The queue of the banners at the top of the screen. The first starts at once; the banner window asks for the others.
class TopTipWindowTaskHelper {
 public:
  static void AddTask(Callback<> task);
  static void DoNext(bool force);
  static void ClearAllTask();
  static bool IsEmpty();
};

}  // namespace tovik
