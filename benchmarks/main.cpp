/*
 * Runs the benchmarks picked on the command line under the goal reporter, and exits with 1 if
 * errors were recorded.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/goals.h"
#include "engine/core/errors.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tovik::Errors::SetEcho(true);
  tovik::GoalReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return tovik::Errors::All().empty() ? 0 : 1;
}
