/*
 * Advances a 64-bit state and mixes it into numbers, for two separate global generators seeded
 * together.
 */
#include "engine/core/random.h"

#include "engine/core/math.h"

namespace tovik {

uint64_t Rng::Next() {
  // SplitMix64.
  uint64_t z = state += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

int Rng::Int(int count) { return count > 0 ? static_cast<int>(Next() % count) : 0; }

float Rng::Float(float from, float to) {
  constexpr int kSteps = (1 << 24) - 1;
  // The top 24 bits fit a float exactly; dividing by the largest makes both ends reachable.
  return Lerp(from, to, static_cast<float>(Next() >> 40) / kSteps);
}

Rng& Random() {
  static Rng rng(1);
  return rng;
}

Rng& CosmeticRandom() {
  static Rng rng(2);
  return rng;
}

void SeedRandom(uint64_t seed) {
  Random() = Rng(seed);
  CosmeticRandom() = Rng(~seed);
}

}  // namespace tovik
