#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace tovik {

/// A few threads for work that splits into pieces that share nothing, such as decoding or painting pictures. The
/// game's state belongs to the main thread: a job touches only what it was given, and hands back what it made.
class WorkGroup {
 public:
  WorkGroup() = default;
  /// Keeps its first `aloneUpTo` jobs until more come before the next `Wait`, which runs them on its own thread if none
  /// do: handing over a job or two costs more than it saves when the machine is busy.
  explicit WorkGroup(size_t aloneUpTo) : aloneUpTo(aloneUpTo) {}
  WorkGroup(const WorkGroup&) = delete;
  /// Waits for what is still running.
  ~WorkGroup();

  /// Starts `job` on a worker.
  void Add(std::function<void()> job);
  /// Runs what no worker has taken yet on this thread, waits for the rest, and passes on the first exception. Each job
  /// runs once.
  void Wait();

  /// Runs `job(0)` to `job(count - 1)` on the workers and this thread, and returns once all have run.
  static void ForEach(size_t count, const std::function<void(size_t)>& job);
  /// The real time that this thread has spent waiting for workers, for telling how long its work took.
  static double WaitedSeconds();

 private:
  friend struct WorkQueue;
  struct Task;

  void Hand(std::shared_ptr<Task> task);

  size_t aloneUpTo = 0;
  std::vector<std::shared_ptr<Task>> held;
  bool handedOver = false;
  size_t unfinished = 0;
  std::exception_ptr failure;
};

}  // namespace tovik
