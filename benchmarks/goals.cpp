#include "benchmarks/goals.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

namespace tovik {
namespace {

using Results = std::map<std::string, GoalReporter::Result>;

struct Figure {
  double value = 0;
  /// Says what was measured where the benchmark named it, as the slowest window.
  std::string about;
};

struct Goal {
  std::string_view what;
  std::function<std::optional<Figure>(const Results&)> read;
  double goal = 0;
  std::string_view unit;
  /// A figure that should be at least its goal rather than at most.
  bool isLeast = false;
};

/// A counter of the benchmark, or its "cpu time" in milliseconds; with the word of its label at `namedBy`, if any,
/// which says what was measured.
std::function<std::optional<Figure>(const Results&)> Read(std::string benchmark, std::string figure,
                                                          std::optional<size_t> namedBy = std::nullopt) {
  return [=](const Results& results) -> std::optional<Figure> {
    const auto result = results.find(benchmark);
    if (result == results.end()) return std::nullopt;
    const auto value = result->second.figures.find(figure);
    if (value == result->second.figures.end()) return std::nullopt;
    if (!namedBy) return Figure{value->second, ""};
    std::istringstream label(result->second.label);
    const std::vector<std::string> words{std::istream_iterator<std::string>(label), {}};
    return Figure{value->second, *namedBy < words.size() ? words[*namedBy] : ""};
  };
}

/// The figures of the game's speed, and the goal of each. Times are processor time up to the batches that go to the
/// graphics device, on the main thread unless a row says otherwise.
std::vector<Goal> Goals() {
  return {
      {"Slowest window to open, main thread", Read("HallAndLevel", "slowest_window_ms", 0), 8, "ms"},
      {"Slowest window to open, all threads", Read("HallAndLevel", "slowest_window_all_threads_ms", 1), 12, "ms"},
      {"A level without drawing", Read("LevelWithoutDrawing", "times_real_time"), 1000, "times real time", true},
      {"First frame, real time", Read("FirstFrame", "real_ms"), 150, "ms"},
      {"First frame, processor time of all threads", Read("FirstFrame", "processor_ms"), 200, "ms"},
      {"Idle site frame, median", Read("IdleSites", "site_median_ms"), 0.5, "ms"},
      {"Idle site frame, worst", Read("IdleSites", "site_worst_ms"), 1.5, "ms"},
      {"Drawn frame with 20,000 hidden sprites, slower by", Read("HiddenSpritesBesideShown", "slower_by_pct"), 3, "%"},
      {"Drawn frame of 2,000 sprites and 50 labels", Read("FrameWithDrawing/hidden:0", "cpu time"), 0.5, "ms"},
      {"Hall frame, median", Read("HallAndLevel", "hall_median_ms"), 0.5, "ms"},
      {"Hall frame, worst", Read("HallAndLevel", "hall_worst_ms"), 4, "ms"},
      {"Level frame, median", Read("HallAndLevel", "level_median_ms"), 0.5, "ms"},
      {"Level frame, worst", Read("HallAndLevel", "level_worst_ms"), 4, "ms"},
      {"Hall to level, besides its animation", Read("HallAndLevel", "to_level_ms"), 100, "ms"},
      {"Memory without drawing", Read("HallAndLevel", "memory_mb"), 150, "MB"},
      // The resident size moves by a few pages as the allocator keeps what it freed; a leak would take far more.
      {"Growth over 200 trips between hall and level", Read("HallAndLevel", "growth_mb"), 0.5, "MB"},
      {"Growth over an hour on a site", Read("IdleSites", "hour_growth_mb"), 0.5, "MB"},
      {"Busiest frame of two disco balls", Read("BusiestFrameOfTwoDiscoBalls", "busiest_frame_ms"), 2, "ms"},
  };
}

/// The middle value; of an even count, the mean of the middle two.
double Median(std::vector<double>& values) {
  const size_t half = values.size() / 2;
  std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(half));
  if (values.size() % 2 != 0) return values[half];
  return (values[half] + *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(half))) / 2;
}

double ToMilliseconds(double time, benchmark::TimeUnit unit) {
  return time * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) / benchmark::GetTimeUnitMultiplier(unit);
}

}  // namespace

GoalReporter::GoalReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Color : OO_None) {}

void GoalReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
    std::string name = run.run_name.function_name;
    if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
    std::map<std::string, std::vector<double>>& figures = runsOf[name];
    for (const auto& [counter, value] : run.counters) figures[counter].push_back(value.value);
    figures["cpu time"].push_back(ToMilliseconds(run.GetAdjustedCPUTime(), run.time_unit));
    labels[name] = run.report_label;
  }
}

void GoalReporter::Finalize() {
  Results results;
  for (auto& [name, figures] : runsOf) {
    Result& result = results[name];
    result.label = labels[name];
    for (auto& [figure, values] : figures) result.figures[figure] = Median(values);
  }
  std::ostream& out = GetOutputStream();
  std::vector<std::string_view> shortOfGoal;
  out << fmt::format("\n{:<72} {:>9} {:>9}  {:<16} {}\n", "Figure", "Now", "Goal", "Unit", "Met");
  for (const Goal& goal : Goals()) {
    const std::optional<Figure> figure = goal.read(results);
    if (!figure) continue;
    const bool met = goal.isLeast ? figure->value >= goal.goal : figure->value <= goal.goal;
    if (!met) shortOfGoal.push_back(goal.what);
    const std::string what =
        figure->about.empty() ? std::string(goal.what) : fmt::format("{} ({})", goal.what, figure->about);
    out << fmt::format("{:<72} {:>9.4g} {:>9}  {:<16} {}\n", what, figure->value,
                       fmt::format("{}{:g}", goal.isLeast ? ">= " : "<= ", goal.goal), goal.unit,
                       met ? "yes" : "SHORT");
  }
  if (shortOfGoal.empty()) {
    out << "Every figure measured meets its goal.\n";
  } else {
    out << "Short of their goals:\n";
    for (const std::string_view what : shortOfGoal) out << "  " << what << "\n";
  }
}

}  // namespace tovik
