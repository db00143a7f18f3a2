#pragma once

#include <deque>

#include "engine/core/callback.h"

namespace tovik {

/// Things to show one after another. A task opens something and returns; whoever finishes showing it asks for the next.
/// The queue is busy only while a task's own code runs.
class TaskQueue {
 public:
  void AddTask(Callback<> task) { tasks.push_back(std::move(task)); }
  /// Runs the next task; from inside a task only when forced. One that throws or whose owner is gone is passed over.
  void DoNext(bool force);
  void ClearTodoTask();

  bool IsEmpty() const { return tasks.empty(); }
  bool IsBusy() const { return busy; }

 private:
  std::deque<Callback<>> tasks;
  bool busy = false;
};

}  // namespace tovik
