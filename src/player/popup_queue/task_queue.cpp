#include "player/popup_queue/task_queue.h"

namespace tovik {

bool TaskQueue::DoNext(bool force) {
  if (holds > 0) {
    askedWhileHeld = true;
    return true;
  }
  if (busy && !force) return true;
  while (!tasks.empty()) {
    const Callback<> task = std::move(tasks.front());
    tasks.pop_front();
    if (!task) {
      busy = false;
      return true;
    }
    busy = true;
    if (Guarded("queued task", task)) {
      busy = false;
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
  tasks.clear();
  busy = false;
  holds = 0;
  askedWhileHeld = false;
  ++clearings;
}

}  // namespace tovik
