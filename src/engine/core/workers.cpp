#include "engine/core/workers.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace tovik {
namespace {

thread_local double waitedSeconds = 0;

}  // namespace

/// Shared by all groups. The threads start with the first job and live as long as the process.
struct WorkQueue {
  struct Job {
    WorkGroup* group;
    std::function<void()> run;
  };

  static constexpr unsigned kMaxThreads = 3;

  static WorkQueue& Get() {
    static auto& queue = *new WorkQueue;
    return queue;
  }

  void Add(WorkGroup& group, std::function<void()> run) {
    std::unique_lock lock(mutex);
    if (threads == 0) Start();
    ++group.unfinished;
    jobs.push_back({&group, std::move(run)});
    hasJob.notify_one();
  }

  void Wait(WorkGroup& group) {
    std::unique_lock lock(mutex);
    while (group.unfinished > 0) {
      const auto own = std::ranges::find(jobs, &group, &Job::group);
      if (own == jobs.end()) {
        const auto start = std::chrono::steady_clock::now();
        finished.wait(lock);
        waitedSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        continue;
      }
      Job job = std::move(*own);
      jobs.erase(own);
      Run(job, lock);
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
      hasJob.wait(lock, [&] { return !jobs.empty(); });
      Job job = std::move(jobs.front());
      jobs.pop_front();
      Run(job, lock);
    }
  }

  /// Runs the job without the lock, and tells its group.
  void Run(Job& job, std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    std::exception_ptr failure;
    try {
      job.run();
    } catch (...) {
      failure = std::current_exception();
    }
    job.run = nullptr;
    lock.lock();
    if (failure && !job.group->failure) job.group->failure = failure;
    if (--job.group->unfinished == 0) finished.notify_all();
  }

  std::mutex mutex;
  std::condition_variable hasJob, finished;
  std::deque<Job> jobs;
  unsigned threads = 0;
};

double WorkGroup::WaitedSeconds() { return waitedSeconds; }

WorkGroup::~WorkGroup() {
  try {
    Wait();
  } catch (...) {
  }
}

void WorkGroup::Add(std::function<void()> job) {
  if (!handedOver && held.size() < aloneUpTo) return held.push_back(std::move(job));
  handedOver = true;
  for (std::function<void()>& early : std::exchange(held, {})) WorkQueue::Get().Add(*this, std::move(early));
  WorkQueue::Get().Add(*this, std::move(job));
}

void WorkGroup::Wait() {
  handedOver = false;
  std::exception_ptr failure;
  for (std::function<void()>& job : std::exchange(held, {})) {
    try {
      job();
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
