#include <benchmark/benchmark.h>

#include <chrono>

#include "app/game.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "tools/drive/board_driver.h"

namespace tovik {
namespace {

/// Nine by nine random cubes, with `middle` as the middle row.
void StartField(std::string_view middle) {
  [[maybe_unused]] static const bool prepared = (Game::Prepare({.offline = true}), true);
  std::string text = "moves 999\n";
  for (int row = 0; row < 9; ++row) text += fmt::format("| {}\n", row == 4 ? middle : ". . . . . . . . .");
  BoardDriver::StartLevel(text, 30);
  BoardDriver::Settle();
}

/// A player who taps as soon as the board rests.
void LevelWithoutDrawing(benchmark::State& state) {
  constexpr int kMoves = 50;
  Rng player;
  double played = 0;
  for ([[maybe_unused]] const auto level : state) {
    state.PauseTiming();
    StartField(". . . . . . . . .");
    const double start = Clock::Time();
    state.ResumeTiming();
    for (int move = 0; move < kMoves; ++move) {
      const Ref<Slot> cell = player.Pick(BoardDriver::TappableCells());
      BoardDriver::TapCell(cell->X, cell->Y);
      BoardDriver::Settle();
    }
    played += Clock::Time() - start;
  }
  state.counters["times_real_time"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
}

/// The slowest frame of the whole blast and refill, up to the batches that go to the graphics device.
void BusiestFrameOfTwoDiscoBalls(benchmark::State& state) {
  constexpr int kFrames = 5 * 60;
  DrawList list;
  // Each frame's best time over all runs, which leaves out what other programs took.
  std::vector<double> seconds(kFrames, HUGE_VAL);
  for ([[maybe_unused]] const auto blast : state) {
    SeedRandom(1);
    StartField(". . . . dr dg . . .");
    list.Build(Screen::kDesignSize, true);
    BoardDriver::TapCell(4, 4);
    for (double& best : seconds) {
      const auto start = std::chrono::steady_clock::now();
      Loop::Step();
      list.Build(Screen::kDesignSize, false);
      best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
  }
  state.counters["busiest_frame_ms"] = 1000 * std::ranges::max(seconds);
}

BENCHMARK(LevelWithoutDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BusiestFrameOfTwoDiscoBalls)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovik
