#pragma once

#include <random>
#include <span>
#include <string>

#include "engine/core/json.h"

namespace tovik {

/// Seeded damage to sound inputs, for fuzzing readers and for garbling a server's answers.
class Mutator {
 public:
  explicit Mutator(uint32_t seed) : engine(seed) {}

  /// `sample` with a few bytes flipped, put in, taken out, repeated, or spliced from one of `others`.
  std::string Bytes(std::string sample, std::span<const std::string> others = {});
  enum class Edit { Either, Remove, Retype };
  /// Removes one member or item somewhere inside `value`, or gives it a value of another kind. Nothing happens to a
  /// value that holds no members.
  void Garble(const Json& value, Edit edit = Edit::Either);

  /// TOVIK_FUZZ_SEED, for runs beyond the one in CI.
  static uint32_t Seed(uint32_t fallback);
  /// TOVIK_FUZZ_RUNS.
  static int Runs(int fallback);

  int Below(int bound) { return std::uniform_int_distribution(0, std::max(bound, 1) - 1)(engine); }

 private:
  std::mt19937 engine;
};

}  // namespace tovik
