/*
 * Runs a job for each level in a forked process of its own and gathers the results in the parent.
 * The two share a temporary file opened before the fork: the child writes its JSON there and
 * exits, and the parent then reads it. A crash therefore costs only the result of its own level.
 */
#include "tools/levels/workers.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <thread>

#include "engine/storage/data_folder.h"

namespace tovik::levels {
namespace {

/// No job needs nearly this much processor time, unless the game is caught in a loop.
constexpr int kMaxCpuSeconds = 900;

// 0 stands for one worker on each core.
size_t workerCount = 0;

struct Worker {
  size_t index = 0;
  /// A file rather than a pipe, so that the job never waits for its reader.
  std::FILE* output = nullptr;
};

[[noreturn]] void Work(LevelId id, const std::function<Json(LevelId)>& job, std::FILE* output) {
  const rlimit limit{kMaxCpuSeconds, kMaxCpuSeconds};
  // The system kills a process that exceeds this. Its file then holds no complete result, which
  // `TakeResult` turns into an error.
  setrlimit(RLIMIT_CPU, &limit);
  Json result;
  try {
    DataFolder::BranchOff();
    result = job(id);
    std::filesystem::remove_all(DataFolder::Path());
  } catch (const std::exception& error) {
    result = Json::Object({{"error", error.what()}});
  }
  std::fputs(result.Dump().c_str(), output);
  // `_exit` does not flush the stream, so without this the result would be lost.
  std::fflush(output);
  // The exit handlers belong to the parent: they would remove its temporary saves.
  _exit(0);
}

Json TakeResult(std::FILE* output) {
  std::string text;
  // Parent and child share one file position, which the child's writing has left at the end.
  if (std::fseek(output, 0, SEEK_SET) != 0) throw std::runtime_error("cannot read a worker's result");
  for (int c; (c = std::fgetc(output)) != EOF;) text += static_cast<char>(c);
  std::fclose(output);
  const Json result = Json::TryParse(text);
  return result ? result : Json::Object({{"error", "the game crashed or hung"}});
}

}  // namespace

void SetWorkerCount(size_t count) { workerCount = count; }

std::vector<Json> ForEachLevel(const std::vector<LevelId>& ids, std::string_view activity,
                               const std::function<Json(LevelId)>& job) {
  const size_t cores = workerCount > 0 ? workerCount : std::max(std::thread::hardware_concurrency(), 1u),
               progressStep = std::max<size_t>(ids.size() / 20, 1);
  std::vector<Json> results(ids.size());
  std::map<pid_t, Worker> running;
  // Starts workers while there is room and otherwise waits for whichever ends first. Jobs may
  // finish in any order, and the index kept with the process id puts each result in its place.
  for (size_t started = 0, finished = 0; finished < ids.size();) {
    // Keeps a child from inheriting buffered text that it could print a second time.
    std::fflush(stdout);
    if (started < ids.size() && running.size() < cores) {
      const Worker worker{started++, std::tmpfile()};
      const pid_t pid = worker.output ? fork() : -1;
      if (pid < 0) throw std::runtime_error("cannot start a worker");
      // Never returns in the child, so only the parent goes on with the loop.
      if (pid == 0) Work(ids[worker.index], job, worker.output);
      running[pid] = worker;
    } else if (const auto ended = running.extract(wait(nullptr))) {
      const Worker worker = ended.mapped();
      const Json result = results[worker.index] = TakeResult(worker.output);
      if (result.Has("error")) fmt::print("level {}: {}\n", ids[worker.index].Text(), result.GetString("error"));
      // With 250 levels the step is 12, which prints about twenty lines.
      if (++finished % progressStep == 0) fmt::print("{} {} of {}\n", activity, finished, ids.size());
    }
  }
  return results;
}

}  // namespace tovik::levels
