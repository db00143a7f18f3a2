#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/core/assets.h"
#include "engine/storage/data_folder.h"

namespace tovik {
namespace {

constexpr int kRuns = 7;

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

/// From the start of a new process, on fresh saves, until its first frame is ready for the graphics device, as the
/// window would draw it: the game's processor time, all its threads counted, and the real time that the machine's load
/// stretches, with the load.
void FirstFrame(benchmark::State& state) {
  setenv("TOVIK_BENCH_DRIVE", (Assets::Root().parent_path() / "bin/tovik-drive").c_str(), true);
  DataFolder::Write("start.drive", "measure-start\n");
  setenv("TOVIK_BENCH_SCRIPT", DataFolder::Resolve("start.drive").c_str(), true);
  for ([[maybe_unused]] auto run : state) {
    std::vector<double> processor, real;
    for (int attempt = 0; attempt < kRuns; ++attempt) {
      const auto start = std::chrono::steady_clock::now();
      FILE* game = popen(R"(exec "$TOVIK_BENCH_DRIVE" "$TOVIK_BENCH_SCRIPT")", "r");
      if (!game) return state.SkipWithError("cannot start tovik-drive");
      double milliseconds = 0;
      const bool hasDrawn = std::fscanf(game, "start %lf", &milliseconds) == 1;
      real.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      processor.push_back(milliseconds);
      if (pclose(game) != 0 || !hasDrawn) return state.SkipWithError("the game did not start");
    }
    state.counters["processor_ms"] = Median(processor);
    state.counters["worst_processor_ms"] = std::ranges::max(processor);
    state.counters["real_ms"] = Median(real);
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    state.counters["load"] = load;
  }
}

BENCHMARK(FirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovik
