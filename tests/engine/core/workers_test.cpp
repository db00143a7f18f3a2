/*
 * Checks that a group runs its jobs once, on several threads where there is enough work, and that
 * waiting lasts until they are done. Jobs are added first and may start at once on a worker; the
 * thread that waits can run jobs too. Short sleeps hold jobs open long enough for the threads to
 * overlap.
 */
#include "engine/core/workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tovik {
namespace {

TEST(WorkGroup, RunsEachJobOnceAndSpreadsThemOverThreads) {
  // With 200 jobs the sleeps add up to 40 ms, which leaves other threads time to join in. Counts
  // of 0 and 1 check the ends of the range.
  for (const size_t count : {size_t{0}, size_t{1}, size_t{200}}) {
    std::vector<std::atomic<int>> runs(count);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    WorkGroup::ForEach(count, [&](size_t index) {
      ++runs[index];
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      const std::scoped_lock lock(mutex);
      threads.insert(std::this_thread::get_id());
    });
    for (size_t index = 0; index < count; ++index) EXPECT_EQ(runs[index], 1) << index;
    if (count == 200) EXPECT_GT(threads.size(), 1u);
  }
}

TEST(WorkGroup, WaitsForItsOwnJobsAndPassesOnTheirFailure) {
  std::atomic<int> done = 0;
  WorkGroup outer;
  for (int job = 0; job < 8; ++job) {
    outer.Add([&] {
      // A job may split its own work further.
      WorkGroup::ForEach(4, [&](size_t) { ++done; });
    });
  }
  outer.Wait();
  EXPECT_EQ(done, 32);

  WorkGroup failing;
  failing.Add([] { throw std::runtime_error("broken"); });
  failing.Add([&] { ++done; });
  // The failure is thrown on only after the other job has run, which brings the count from 32 to
  // 33. It is passed on once, so waiting again does not throw.
  EXPECT_THROW(failing.Wait(), std::runtime_error);
  EXPECT_EQ(done, 33);
  EXPECT_NO_THROW(failing.Wait());
}

TEST(WorkGroup, WaitsForAJobThatAWorkerHoldsLongRatherThanRunItAgain) {
  std::atomic<bool> release = false;
  std::atomic<int> starts = 0;
  WorkGroup group;
  group.Add([&] {
    // The worker's run stands for one that the machine has set aside.
    ++starts;
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  while (starts == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Waiting begins when the job has already been started elsewhere. This thread lets it end 30 ms
  // later, so the wait must really block and not start the job a second time.
  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    release = true;
  });
  group.Wait();
  EXPECT_TRUE(release);
  EXPECT_EQ(starts, 1);
  releaser.join();
}

TEST(WorkGroup, TheProcessEndsOnlyOnceTheWorkerHasLeftItsRun) {
  // What a run uses may be freed by the libraries' own exit handlers, so the process waits for it.
  const auto run = [] {
    static std::atomic<int> starts = 0;
    WorkGroup group;
    group.Add([] {
      ++starts;
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      std::fputs("the worker's run ended\n", stderr);
    });
    while (starts == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    group.Wait();
    std::exit(0);
  };
  // This style runs the test program anew for the child process. A plain fork would copy only the
  // calling thread, and the workers would be missing.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(run(), testing::ExitedWithCode(0), "the worker's run ended");
}

TEST(WorkGroup, KeepsAFewJobsForTheWaitingThreadEachRound) {
  WorkGroup group(2);
  for (const int jobs : {2, 5, 1}) {
    std::mutex mutex;
    std::set<std::thread::id> threads;
    for (int job = 0; job < jobs; ++job) {
      group.Add([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const std::scoped_lock lock(mutex);
        threads.insert(std::this_thread::get_id());
      });
    }
    group.Wait();
    // Rounds of 2 and 1 jobs fit the number given to the group and stay on the waiting thread. The
    // round of 5 exceeds it, so its threads are not checked.
    if (jobs <= 2) EXPECT_EQ(threads, std::set{std::this_thread::get_id()}) << jobs;
  }
}

}  // namespace
}  // namespace tovik
