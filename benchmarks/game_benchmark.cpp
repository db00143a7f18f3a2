#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <map>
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
std::multimap<std::string, std::vector<std::string>> Lines(FILE* output) {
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

/// Processor time before the graphics driver, as goals: a median frame within 0.5 ms and the worst within 4 ms in the
/// hall and in a level; no window over 8 ms to open; hall to level within 100 ms besides its animation; at most 150 MB
/// without drawing, and no growth over 200 trips between hall and level.
void HallAndLevel(benchmark::State& state) {
  setenv("TOVIK_BENCH_DRIVE", (Assets::Root().parent_path() / "bin/tovik-drive").c_str(), true);
  DataFolder::Write("trips.drive", Script());
  setenv("TOVIK_BENCH_SCRIPT", DataFolder::Resolve("trips.drive").c_str(), true);
  for ([[maybe_unused]] auto run : state) {
    FILE* game = popen(R"(exec "$TOVIK_BENCH_DRIVE" --level 27 "$TOVIK_BENCH_SCRIPT" 2>/dev/null)", "r");
    if (!game) return state.SkipWithError("cannot start tovik-drive");
    const auto lines = Lines(game);
    if (pclose(game) != 0) return state.SkipWithError("the script failed; run it with tovik-drive to see why");
    try {
      state.counters["hall_median_ms"] = Value(lines, "frames", 0, 0);
      state.counters["hall_worst_ms"] = Value(lines, "frames", 1, 0);
      state.counters["level_median_ms"] = Value(lines, "frames", 0, 1);
      state.counters["level_worst_ms"] = Value(lines, "frames", 1, 1);
      state.counters["to_level_ms"] = Value(lines, "until", 2);
      state.counters["slowest_window_ms"] = Value(lines, "window", 0);
      state.counters["memory_mb"] = Value(lines, "memory", 0, 1);
      state.counters["growth_mb"] = Value(lines, "memory", 0, 1) - Value(lines, "memory", 0, 0);
      state.SetLabel(lines.find("window")->second.at(1));
    } catch (const std::exception& error) {
      return state.SkipWithError(error.what());
    }
  }
}

BENCHMARK(HallAndLevel)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tovik
