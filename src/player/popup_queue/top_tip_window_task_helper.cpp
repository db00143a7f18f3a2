#include "player/popup_queue/top_tip_window_task_helper.h"

#include "framework/framework.h"

namespace tovik {
namespace {

/// A banner is up.
bool isRunning = false;

TaskQueue& Banners() {
  static TaskQueue& banners = *new TaskQueue;
  return banners;
}

}  // namespace

void TopTipWindowTaskHelper::AddBanner(std::string_view kind, const Arg& value) {
  const auto show = [args = Args{kind, value}] {
    // Between two scenes there is no canvas, and no window that would ask for the next banner.
    if (!ViewHelper::UICanvas || !PopupWindow("TopTipWindow", args)) ClearAllTask();
  };
  AddTask({kNoOwner, show});
}

void TopTipWindowTaskHelper::AddTask(Callback<> task) {
  Banners().AddTask(std::move(task));
  if (!isRunning) DoNext(false);
}

void TopTipWindowTaskHelper::DoNext(bool force) {
  if (Banners().IsBusy() && !force) {
    isRunning = false;
    return;
  }
  isRunning = true;
  // Also after a failed last banner, which leaves the queue waiting for a forced call.
  if (!Banners().DoNext(true)) isRunning = false;
}

void TopTipWindowTaskHelper::ClearAllTask() {
  Banners().ClearTodoTask();
  isRunning = false;
}

bool TopTipWindowTaskHelper::IsEmpty() { return Banners().IsEmpty(); }

}  // namespace tovik
