#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/assets.h"
#include "engine/storage/data_folder.h"

namespace tovik {
namespace {

/// From the start of a new process, on fresh saves, until the login scene has been drawn. The aim is 0.5 s; the figure
/// also holds the writing of that frame to a file.
void FirstFrame(benchmark::State& state) {
  setenv("TOVIK_BENCH_DRIVE", (Assets::Root().parent_path() / "bin/tovik-drive").c_str(), true);
  DataFolder::Write("start.drive",
                    fmt::format("shot {}\nget user_info userId\n", DataFolder::Resolve("first.png").string()));
  setenv("TOVIK_BENCH_SCRIPT", DataFolder::Resolve("start.drive").c_str(), true);
  for ([[maybe_unused]] auto run : state) {
    FILE* game = popen(R"(exec "$TOVIK_BENCH_DRIVE" "$TOVIK_BENCH_SCRIPT")", "r");
    if (!game) return state.SkipWithError("cannot start tovik-drive");
    const bool hasDrawn = std::fgetc(game) != EOF;
    state.PauseTiming();
    if (pclose(game) != 0 || !hasDrawn) return state.SkipWithError("the game did not start");
    state.ResumeTiming();
  }
}

BENCHMARK(FirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace tovik
