/*
 * Runs jobs on threads that draw indexes from a shared counter, and throws the gathered failures
 * at the end.
 */
#include "tools/bake/parallel.h"

#include <fmt/format.h>

#include <atomic>
#include <thread>

namespace tovik::bake {

void ParallelFor(size_t count, const std::function<void(size_t)>& job) {
  std::vector<std::string> failures(count);
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t index = next++; index < count; index = next++) {
      try {
        job(index);
      } catch (const std::exception& error) {
        // Each index has its own slot, so no lock is needed.
        failures[index] = error.what();
      }
    }
  };
  std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
  for (std::jthread& worker : workers) worker = std::jthread(work);
  // Destroying the threads joins them; `failures` must not be read earlier.
  workers.clear();

  std::set<std::string> messages(failures.begin(), failures.end());
  messages.erase("");
  if (!messages.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(messages, "\n")));
}

}  // namespace tovik::bake
