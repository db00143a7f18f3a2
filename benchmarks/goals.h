#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace tovik {

/// The console's report, and at its end each figure that the game aims at beside its goal, and those that fall short.
class GoalReporter : public benchmark::ConsoleReporter {
 public:
  /// What one benchmark reported: its counters, and its "cpu time" per iteration in milliseconds. Run several times,
  /// as with --benchmark_repetitions, each figure is the median of its runs.
  struct Result {
    std::map<std::string, double> figures;
    std::string label;
  };

  GoalReporter();

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  /// By the benchmark's name and arguments, as in "FrameWithDrawing/hidden:0": each figure of each run.
  std::map<std::string, std::map<std::string, std::vector<double>>> runsOf;
  std::map<std::string, std::string> labels;
};

}  // namespace tovik
