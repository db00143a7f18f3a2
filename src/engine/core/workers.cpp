#include "engine/core/workers.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace tovik {
namespace {

using Clock = std::chrono::steady_clock;

thread_local double waitedSeconds = 0;

}  // namespace

struct WorkGroup::Task {
  WorkGroup* group;
  std::function<void()> run;
};

/// Shared by all groups. The threads start with the first job and live as long as the process. Each job runs once: a
/// waiting thread runs those of its group that no worker has taken yet, and waits for the others, since running again
/// one that a worker has begun would cost the processor twice.
struct WorkQueue {
  using Task = WorkGroup::Task;

  static constexpr unsigned kMaxThreads = 3;

  static WorkQueue& Get() {
    static auto& queue = *new WorkQueue;
    return queue;
  }

  void Add(std::shared_ptr<Task> task) {
    std::unique_lock lock(mutex);
    if (threads == 0) Start();
    ++task->group->unfinished;
    queued.push_back(std::move(task));
    hasJob.notify_one();
  }

  void Wait(WorkGroup& group) {
    std::unique_lock lock(mutex);
    while (group.unfinished > 0) {
      if (const auto own = std::ranges::find(queued, &group, &Task::group); own != queued.end()) {
        std::shared_ptr<Task> task = std::move(*own);
        queued.erase(own);
        Run(*task, lock);
        continue;
      }
      const Clock::time_point start = Clock::now();
      finished.wait(lock);
      waitedSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    if (group.failure) std::rethrow_exception(std::exchange(group.failure, nullptr));
  }

 private:
  void Start() {
    threads = std::clamp(std::thread::hardware_concurrency(), 2u, kMaxThreads + 1) - 1;
    for (unsigned i = 0; i < threads; ++i) std::thread([this] { Serve(); }).detach();
  }

  [[noreturn]] void Serve() {
    std::unique_lock lock(mutex);
    for (;;) {
      hasJob.wait(lock, [&] { return !queued.empty(); });
      std::shared_ptr<Task> task = std::move(queued.front());
      queued.pop_front();
      Run(*task, lock);
    }
  }

  /// Runs the task without the lock, and tells its group.
  void Run(Task& task, std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    std::exception_ptr failure;
    try {
      task.run();
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    WorkGroup& group = *task.group;
    if (failure && !group.failure) group.failure = failure;
    if (--group.unfinished == 0) finished.notify_all();
  }

  std::mutex mutex;
  std::condition_variable hasJob, finished;
  std::deque<std::shared_ptr<Task>> queued;
  unsigned threads = 0;
};

double WorkGroup::WaitedSeconds() { return waitedSeconds; }

WorkGroup::~WorkGroup() {
  try {
    Wait();
  } catch (...) {  // NOLINT(bugprone-empty-catch): a destructor must not throw; who wants the failure calls Wait
  }
}

void WorkGroup::Add(std::function<void()> job) { Hand(std::make_shared<Task>(Task{this, std::move(job)})); }

void WorkGroup::Hand(std::shared_ptr<Task> task) {
  if (!handedOver && held.size() < aloneUpTo) return held.push_back(std::move(task));
  handedOver = true;
  for (std::shared_ptr<Task>& early : std::exchange(held, {})) WorkQueue::Get().Add(std::move(early));
  WorkQueue::Get().Add(std::move(task));
}

void WorkGroup::Wait() {
  handedOver = false;
  std::exception_ptr failure;
  for (const std::shared_ptr<Task>& task : std::exchange(held, {})) {
    try {
      task->run();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  WorkQueue::Get().Wait(*this);
  if (failure) std::rethrow_exception(failure);
}

void WorkGroup::ForEach(size_t count, const std::function<void(size_t)>& job) {
  WorkGroup group;
  for (size_t index = 1; index < count; ++index) group.Add([&job, index] { job(index); });
  if (count > 0) job(0);
  group.Wait();
}

}  // namespace tovik
