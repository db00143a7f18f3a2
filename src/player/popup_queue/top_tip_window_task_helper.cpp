#include "player/popup_queue/top_tip_window_task_helper.h"

#include "framework/framework.h"

namespace tovik {

TaskQueue& TopTipWindowTaskHelper::taskQueue() {
  // Never freed: a banner closed while the game ends still asks it for the next.
  static TaskQueue& banners = *new TaskQueue;
  return banners;
}

void TopTipWindowTaskHelper::AddBanner(std::string_view kind, const Arg& value) {
  const auto show = [args = Args{kind, value}] {
    // Between two scenes there is no canvas, and no window that would ask for the next banner.
    if (!ViewHelper::UICanvas || !PopupWindow("TopTipWindow", args)) ClearAllTask();
  };
  AddTask({kNoOwner, show});
}

void TopTipWindowTaskHelper::AddTask(Callback<> task) {
  taskQueue().AddTask(std::move(task));
  if (!isRunning) DoNext(false);
}

void TopTipWindowTaskHelper::DoNext(bool force) {
  if (taskQueue().IsBusy() && !force) {
    isRunning = false;
    return;
  }
  isRunning = true;
  // Also after a failed last banner, which leaves the queue waiting for a forced call.
  if (!taskQueue().DoNext(true)) isRunning = false;
}

void TopTipWindowTaskHelper::ClearAllTask() {
  taskQueue().ClearTodoTask();
  isRunning = false;
}

bool TopTipWindowTaskHelper::IsEmpty() { return taskQueue().IsEmpty(); }

}  // namespace tovik
