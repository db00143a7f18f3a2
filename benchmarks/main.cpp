#include <benchmark/benchmark.h>

#include "engine/core/errors.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tovik::Errors::SetEcho(true);
  benchmark::RunSpecifiedBenchmarks();
  return tovik::Errors::All().empty() ? 0 : 1;
}
