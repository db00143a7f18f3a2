#include "player/popup_queue/top_tip_window_task_helper.h"

namespace tovik {
namespace {

/// A banner is up.
bool isRunning = false;

TaskQueue& Banners() {
  static TaskQueue& banners = *new TaskQueue;
  return banners;
}

}  // namespace

void TopTipWindowTaskHelper::AddTask(Callback<> task) {
  Banners().AddTask(std::move(task));
  if (!isRunning) DoNext(false);
}

void TopTipWindowTaskHelper::DoNext(bool force) {
  isRunning = !Banners().IsEmpty() && (force || !Banners().IsBusy());
  Banners().DoNext(force);
}

void TopTipWindowTaskHelper::ClearAllTask() {
  Banners().ClearTodoTask();
  isRunning = false;
}

bool TopTipWindowTaskHelper::IsEmpty() { return Banners().IsEmpty(); }

}  // namespace tovik
