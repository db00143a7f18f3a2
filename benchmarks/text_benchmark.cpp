#include <benchmark/benchmark.h>

#include "engine/text/markup.h"

namespace tovik {
namespace {

/// A long run of brackets that open no tag, with one that does at the end. Goal: time grows as the length does.
void MarkupOfBrackets(benchmark::State& state) {
  const std::string source = std::string(state.range(), '<') + "<b>x</b>";
  for ([[maybe_unused]] const auto parse : state) benchmark::DoNotOptimize(Markup::Parse(source));
  state.SetComplexityN(state.range());
}

BENCHMARK(MarkupOfBrackets)->RangeMultiplier(8)->Range(1 << 10, 1 << 19)->Complexity(benchmark::oN);

}  // namespace
}  // namespace tovik
