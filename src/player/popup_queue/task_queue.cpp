#include "player/popup_queue/task_queue.h"

namespace tovik {

void TaskQueue::DoNext(bool force) {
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

void TaskQueue::ClearTodoTask() {
  tasks.clear();
  busy = false;
}

}  // namespace tovik
