#include "engine/core/workers.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

#include <pthread.h>
#include <time.h>

namespace tovik {
namespace {

using Clock = std::chrono::steady_clock;

/// How long a waiting thread leaves a repeatable job to the worker that runs it, which is longer than most take, before
/// it looks whether the worker is at it or has been set aside; and how often it looks again.
constexpr auto kPatience = std::chrono::milliseconds(2);
constexpr auto kLookAgain = std::chrono::milliseconds(1);
/// A worker that had the processor for less than this share of the time since the last look is taken to have been set
/// aside.
constexpr double kBusyShare = 0.75;
/// How long the ending process waits for a worker still at a job whose result nobody needs any more.
constexpr auto kLastJobsPatience = std::chrono::seconds(2);

thread_local double waitedSeconds = 0;

/// Processor time of a thread, or of this one.
Clock::duration ProcessorTime(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
  timespec now{};
  clock_gettime(clock, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

struct WorkGroup::Task {
  WorkGroup* group;
  std::function<void()> run;
  bool repeatable = false;
  // Under the queue's lock.
  bool running = false, repeated = false, finished = false;
  /// The worker's clock, and when it was last looked at, first when the worker took the task, with its processor time
  /// then; and when to look next.
  clockid_t workerClock{};
  Clock::time_point looked, due;
  Clock::duration workerTime{};
};

/// Shared by all groups. The threads start with the first job and live as long as the process.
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
        Run(task, lock);
        continue;
      }
      // The repeatable job that is due for a look soonest. Its worker may still be at it, which is left alone.
      std::shared_ptr<Task> slow;
      Clock::time_point due = Clock::time_point::max();
      for (const std::shared_ptr<Task>& task : running) {
        if (task->group != &group || !task->repeatable || task->repeated) continue;
        if (task->due < due) due = task->due, slow = task;
      }
      if (slow && due <= Clock::now()) {
        if (IsSetAside(*slow)) {
          slow->repeated = true;
          // The worker's run may outlast the group, and then must not outlast what the libraries that it calls free
          // when the process ends. Registered now, once jobs have used them, so that it comes before their own.
          static std::once_flag waitsAtExit;
          std::call_once(waitsAtExit, [] { std::atexit([] { Get().Settle(); }); });
          Run(slow, lock);
        }
        continue;
      }
      const Clock::time_point start = Clock::now();
      if (slow) {
        finished.wait_until(lock, due);
      } else {
        finished.wait(lock);
      }
      waitedSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    if (group.failure) std::rethrow_exception(std::exchange(group.failure, nullptr));
  }

  /// Waits, for a while, until no thread runs a job.
  void Settle() {
    std::unique_lock lock(mutex);
    idle.wait_for(lock, kLastJobsPatience, [&] { return runs == 0; });
  }

 private:
  void Start() {
    threads = std::clamp(std::thread::hardware_concurrency(), 2u, kMaxThreads + 1) - 1;
    for (unsigned i = 0; i < threads; ++i) std::thread([this] { Serve(); }).detach();
  }

  /// Whether the worker has had the processor for too little of the time since the last look, which this one becomes.
  static bool IsSetAside(Task& task) {
    const Clock::time_point now = Clock::now();
    const Clock::duration worked = ProcessorTime(task.workerClock) - task.workerTime;
    const bool setAside = worked < kBusyShare * (now - task.looked);
    task.looked = now, task.due = now + kLookAgain, task.workerTime += worked;
    return setAside;
  }

  [[noreturn]] void Serve() {
    clockid_t clock{};
    pthread_getcpuclockid(pthread_self(), &clock);
    std::unique_lock lock(mutex);
    for (;;) {
      hasJob.wait(lock, [&] { return !queued.empty(); });
      std::shared_ptr<Task> task = std::move(queued.front());
      queued.pop_front();
      task->running = true;
      task->workerClock = clock;
      task->looked = Clock::now();
      task->due = task->looked + kPatience;
      task->workerTime = ProcessorTime();
      running.push_back(task);
      Run(task, lock);
    }
  }

  /// Runs the task without the lock. The first run to end tells its group; a later one leaves the group alone, which
  /// may be gone.
  void Run(const std::shared_ptr<Task>& task, std::unique_lock<std::mutex>& lock) {
    ++runs;
    lock.unlock();
    std::exception_ptr failure;
    try {
      task->run();
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    if (--runs == 0) idle.notify_all();
    if (std::exchange(task->finished, true)) return;
    if (task->running) std::erase(running, task);
    WorkGroup& group = *task->group;
    if (failure && !group.failure) group.failure = failure;
    if (--group.unfinished == 0) finished.notify_all();
  }

  std::mutex mutex;
  std::condition_variable hasJob, finished, idle;
  std::deque<std::shared_ptr<Task>> queued;
  /// Taken by workers and not yet finished.
  std::vector<std::shared_ptr<Task>> running;
  unsigned threads = 0;
  /// Jobs being run, by workers or by waiting threads.
  unsigned runs = 0;
};

double WorkGroup::WaitedSeconds() { return waitedSeconds; }

WorkGroup::~WorkGroup() {
  try {
    Wait();
  } catch (...) {  // NOLINT(bugprone-empty-catch): a destructor must not throw; who wants the failure calls Wait
  }
}

void WorkGroup::Add(std::function<void()> job) { Hand(std::make_shared<Task>(Task{this, std::move(job)})); }

void WorkGroup::AddRepeatable(std::function<void()> job) {
  Hand(std::make_shared<Task>(Task{this, std::move(job), true}));
}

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
