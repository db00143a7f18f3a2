#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/storage/data_folder.h"

namespace tovik {
namespace {

constexpr int kTrips = 200, kFrames = 600;

/// A returning player's hall and level, measured by the driver's `measure-*` commands in a process of its own.
std::string Script() {
  std::string script = "wait 2\nclose-windows\nset user_info server.infiniteStrengthEndTime 4102444800000\n";
  const std::string trip =
      "tap levelBtn\nuntil HallGameTipWindow\ntap HallGameTipWindow/commonBtn\n{}until GameLevelScene\nwait 6\n{}"
      "back\ntap GameQuitWindow/quitBtn\ntap GameFailedWindow/closeButton\nuntil levelBtn\nclose-windows\n";
  script += fmt::format("measure-frames {}\n", kFrames);
  script += fmt::format(fmt::runtime(trip), "measure-", fmt::format("measure-frames {}\n", kFrames));
  for (int done = 1; done < kTrips; ++done) {
    if (done == 10) script += "measure-memory\n";
    script += fmt::format(fmt::runtime(trip), "", "");
  }
  // Last, since it leaves windows behind that open on top of one another.
  return script + "measure-memory\nmeasure-windows\n";
}

/// Each line of the driver's output that begins with `key`, split into words after it.
std::multimap<std::string, std::vector<std::string>> ReadLines(FILE* output) {
  std::multimap<std::string, std::vector<std::string>> lines;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, output)) {
    std::istringstream words(buffer);
    std::string key, word;
    words >> key;
    std::vector<std::string> values;
    while (words >> word) values.push_back(word);
    lines.emplace(key, values);
  }
  return lines;
}

double Value(const std::multimap<std::string, std::vector<std::string>>& lines, const std::string& key, size_t index,
             size_t occurrence = 0) {
  auto [first, last] = lines.equal_range(key);
  for (; first != last && occurrence > 0; --occurrence) ++first;
  if (first == last || first->second.size() <= index) throw std::runtime_error("the driver printed no " + key);
  return std::stod(first->second[index]);
}

using Lines = std::multimap<std::string, std::vector<std::string>>;

/// Plays the script as a returning player and returns what the driver printed; none, with the run marked, if it failed.
std::optional<Lines> Play(benchmark::State& state, const std::string& script) {
  setenv("TOVIK_BENCH_DRIVE", (Assets::Root().parent_path() / "bin/tovik-drive").c_str(), true);
  DataFolder::Write("bench.drive", script);
  setenv("TOVIK_BENCH_SCRIPT", DataFolder::Resolve("bench.drive").c_str(), true);
  FILE* game = popen(R"(exec "$TOVIK_BENCH_DRIVE" --level 27 "$TOVIK_BENCH_SCRIPT" 2>/dev/null)", "r");
  if (!game) {
    state.SkipWithError("cannot start tovik-drive");
    return std::nullopt;
  }
  Lines lines = ReadLines(game);
  if (pclose(game) != 0) {
    state.SkipWithError("the script failed; run it with tovik-drive to see why");
    return std::nullopt;
  }
  return lines;
}

/// Processor time before the graphics driver: frames in the hall and in a level, the slowest window to open, hall to
/// level besides its animation; the memory without drawing, and its growth over 200 trips between hall and level. The
/// main thread's time counts the real time it waits for workers, which the machine's load stretches; the window's time
/// on the main thread without waiting is given beside it, and the slowest window on all threads on its own. The label
/// names the slowest window on the main thread, then that on all threads.
void HallAndLevel(benchmark::State& state) {
  for ([[maybe_unused]] auto run : state) {
    const std::optional<Lines> lines = Play(state, Script());
    if (!lines) return;
    try {
      state.counters["hall_median_ms"] = Value(*lines, "frames", 0, 0);
      state.counters["hall_worst_ms"] = Value(*lines, "frames", 1, 0);
      state.counters["level_median_ms"] = Value(*lines, "frames", 0, 1);
      state.counters["level_worst_ms"] = Value(*lines, "frames", 1, 1);
      state.counters["to_level_ms"] = Value(*lines, "until", 2);
      state.counters["slowest_window_ms"] = Value(*lines, "window", 0);
      state.counters["slowest_window_all_threads_ms"] = Value(*lines, "window-all", 0);
      state.counters["slowest_window_own_ms"] = Value(*lines, "window", 3);
      state.counters["memory_mb"] = Value(*lines, "memory", 0, 1);
      state.counters["growth_mb"] = Value(*lines, "memory", 0, 1) - Value(*lines, "memory", 0, 0);
      state.SetLabel(lines->find("window")->second.at(1) + " " + lines->find("window-all")->second.at(1));
    } catch (const std::exception& error) {
      return state.SkipWithError(error.what());
    }
  }
}

/// Every building of the idle builder, half built: the median and worst frame of the slowest in processor time before
/// the graphics driver, and the growth of memory over an hour of game time on the last one.
void IdleSites(benchmark::State& state) {
  constexpr int kBuildings = 6, kFrames = 600;
  std::string script = "wait 2\nclose-windows\n";
  for (int building = 1; building <= kBuildings; ++building) {
    script += fmt::format("site {} 0.5\nwait 5\nmeasure-frames {}\n", building, kFrames);
  }
  script += "measure-memory\nwait 3600\nmeasure-memory\n";
  for ([[maybe_unused]] auto run : state) {
    const std::optional<Lines> lines = Play(state, script);
    if (!lines) return;
    try {
      double median = 0, worst = 0;
      for (int building = 0; building < kBuildings; ++building) {
        median = std::max(median, Value(*lines, "frames", 0, building));
        worst = std::max(worst, Value(*lines, "frames", 1, building));
      }
      state.counters["site_median_ms"] = median;
      state.counters["site_worst_ms"] = worst;
      state.counters["memory_mb"] = Value(*lines, "memory", 0, 1);
      state.counters["hour_growth_mb"] = Value(*lines, "memory", 0, 1) - Value(*lines, "memory", 0, 0);
    } catch (const std::exception& error) {
      return state.SkipWithError(error.what());
    }
  }
}

BENCHMARK(HallAndLevel)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(IdleSites)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tovik
