#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace tovik {

/// A small generator that gives the same numbers for a seed on every machine.
class Rng {
 public:
  explicit Rng(uint64_t seed = 1) : state(seed) {}

  uint64_t Next();
  /// In [0, count); 0 when `count` is not positive.
  int Int(int count);
  /// In [from, to); `from` when the range is empty.
  int Int(int from, int to) { return from + Int(to - from); }
  /// In [from, to], both ends included.
  float Float(float from = 0, float to = 1);

  template <class List>
  decltype(auto) Pick(List&& list) {
    if (std::empty(list)) throw std::out_of_range("pick from an empty list");
    return *std::next(std::begin(list), Int(static_cast<int>(std::size(list))));
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Int(i + 1)]);
  }

  /// The index of a weight, drawn in proportion by running sums; -1 when no weight is positive.
  template <class List>
  int Weighted(const List& weights) {
    uint64_t total = 0;
    for (const int64_t weight : weights) total += weight > 0 ? weight : 0;
    if (total == 0) return -1;
    int64_t left = static_cast<int64_t>(Next() % total);
    int index = 0;
    for (const int64_t weight : weights) {
      if (weight > 0 && (left -= weight) < 0) break;
      ++index;
    }
    return index;
  }

 private:
  uint64_t state;
};

/// The generator of everything that can change the course of the game.
Rng& Random();
/// The generator of particles and other decoration, so that drawing or not drawing never changes a game.
Rng& CosmeticRandom();
void SeedRandom(uint64_t seed);

}  // namespace tovik
