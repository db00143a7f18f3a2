#include "player/popup_queue/task_queue.h"

namespace tovik {

void TaskQueue::DoNext(bool force) {
  if (holds > 0) {
    askedWhileHeld = true;
    return;
  }
  if (busy && !force) return;
  while (!tasks.empty()) {
    const Callback<> task = std::move(tasks.front());
    tasks.pop_front();
    busy = true;
    const bool ran = task && Guarded("queued task", task);
    busy = false;
    if (ran) return;
  }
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
