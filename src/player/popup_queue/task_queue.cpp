#include "player/popup_queue/task_queue.h"

namespace tovik {

bool TaskQueue::DoNext(bool force) {
  if (holds > 0) {
    askedWhileHeld = true;
    return true;
  }
  if (currentTask && !force) return true;
  while (!taskQueue.empty()) {
    currentTask = std::move(taskQueue.front());
    taskQueue.pop_front();
    if (!currentTask) return true;
    // A copy, since a task that forces the next one replaces the current task while it runs.
    const Callback<> task = currentTask;
    if (Guarded("queued task", task)) {
      currentTask = {};
      return true;
    }
    // The next task runs at once. A failed last task stays the current one, so that only a forced call goes on.
  }
  return false;
}

Callback<bool> TaskQueue::Hold() {
  ++holds;
  const auto release = [this, clearing = clearings, done = false](bool goOn) mutable {
    if (std::exchange(done, true) || clearing != clearings || --holds > 0) return;
    if (std::exchange(askedWhileHeld, false) && goOn) DoNext(true);
  };
  return {kNoOwner, release};
}

void TaskQueue::ClearTodoTask() {
  taskQueue.clear();
  currentTask = {};
  holds = 0;
  askedWhileHeld = false;
  ++clearings;
}

}  // namespace tovik
