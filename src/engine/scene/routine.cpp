/*
 * Runs coroutines in steps: starting one runs it at once to its first wait, and later passes
 * resume those whose wait is over. Stopping only clears the flag shared with the handles; the task
 * and its coroutine are freed at the end of a pass.
 */
#include "engine/scene/routine.h"

#include "engine/core/clock.h"

namespace tovik {
namespace {

constexpr double kSlack = 1e-5;

}  // namespace

Wait Wait::Seconds(float seconds) {
  return Until([end = Clock::Time() + seconds - kSlack] { return Clock::Time() >= end; });
}

Wait Wait::RealSeconds(float seconds) {
  return Until([end = Clock::RealTime() + seconds - kSlack] { return Clock::RealTime() >= end; });
}

struct Routines::Task {
  Owner host;
  Hold hold;
  Routine routine;
  RoutineHandle handle;
  int waitingSince = 0;

  bool IsOver() const { return !handle.IsRunning() || host.IsGone(); }
  const Wait& Waiting() const { return routine.handle.promise().wait; }

  void Step() {
    if (!Guarded("routine", [&] { routine.handle.resume(); }) || routine.handle.done()) handle.Stop();
    waitingSince = Clock::Frame();
  }
};

std::vector<std::unique_ptr<Routines::Task>>& Routines::Tasks() {
  static auto& tasks = *new std::vector<std::unique_ptr<Task>>;
  return tasks;
}

RoutineHandle Routines::Start(Owner host, Routine routine) {
  RoutineHandle handle;
  handle.running = std::make_shared<bool>(true);
  Tasks().emplace_back(new Task{host, Hold(host), std::move(routine), handle})->Step();
  return handle;
}

void Routines::StopAll(Owner host) {
  for (const auto& task : Tasks()) {
    if (task->host == host) task->handle.Stop();
  }
}

void Routines::Resume(bool atEndOfFrame) {
  auto& tasks = Tasks();
  // The count is fixed first, so routines started by a resumed one wait for a later pass. Tasks
  // are held by pointer, so `task` stays valid when the list grows.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    if (task.IsOver() || task.Waiting().atEndOfFrame != atEndOfFrame) continue;
    // A routine that already ran in this frame is not asked again in it. Waits for the end of the
    // frame are exempt: one begun in frame 7 may end in frame 7.
    if (!atEndOfFrame && task.waitingSince == Clock::Frame()) continue;
    bool ready = true;
    if (task.Waiting().condition && !Guarded("routine", [&] { ready = task.Waiting().condition(); })) {
      task.handle.Stop();
    } else if (ready) {
      task.Step();
    }
  }
  // A task whose host is gone still has its flag set; clearing it here makes outside handles
  // report the end.
  std::erase_if(tasks, [](const auto& task) {
    if (task->IsOver()) task->handle.Stop();
    return task->IsOver();
  });
}

}  // namespace tovik
