#pragma once

#include "framework/bus/args.h"
#include "player/popup_queue/task_queue.h"

namespace tovik {

/// The queue of the banners at the top of the screen. The first starts at once; the banner window asks for the others.
class TopTipWindowTaskHelper {
 public:
  /// Queues a banner of one of `KvConst::TopTipWindowType`, with its kind of task or its attempt.
  static void AddBanner(std::string_view kind, const Arg& value);
  static void AddTask(Callback<> task);
  static void DoNext(bool force);
  static void ClearAllTask();
  static bool IsEmpty();

  /// The banners waiting, and the one whose task runs.
  static TaskQueue& taskQueue();
  /// From the taking of a banner until a later `DoNext` finds none to take, or one still running.
  static inline bool isRunning = false;
};

}  // namespace tovik
