#pragma once

#include <deque>

#include "engine/core/callback.h"

namespace tovik {

/// Things to show one after another. A task opens something and returns; whoever finishes showing it asks for the next.
/// The queue is busy only while a task's own code runs.
class TaskQueue {
 public:
  void AddTask(Callback<> task) { taskQueue.push_back(std::move(task)); }
  /// Runs the next task; from inside a task only when forced. An empty task ends the call, and the next waits for the
  /// next call. One that throws is passed over; if it was the last, the queue stays busy until a forced call or a
  /// clearing. While the queue is held, it only notes that it was asked. False when it found no task to take.
  bool DoNext(bool force);
  /// Until the result is called (once), the queue runs nothing. If it was asked to meanwhile, it goes on then when the
  /// result is given true; false leaves that to whoever comes next. For a window that shows in the turn of another, so
  /// that the next in the queue waits for it.
  Callback<bool> Hold();
  /// Also lets go of every hold.
  void ClearTodoTask();

  bool IsEmpty() const { return taskQueue.empty(); }
  bool IsBusy() const { return static_cast<bool>(currentTask); }

 private:
  std::deque<Callback<>> taskQueue;
  /// The task whose code is running; it stays set after a last task that failed.
  Callback<> currentTask;
  int holds = 0;
  bool askedWhileHeld = false;
  /// Counts the clearings, after which older holds count no more.
  int clearings = 0;
};

}  // namespace tovik
