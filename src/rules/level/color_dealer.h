#pragma once

#include <array>
#include <vector>

namespace tovik {

/// Draws the colours of refills and of random start cells. At a difficulty level above 0 it favours a few colours,
/// which makes large groups likelier and so helps a player who keeps failing.
class ColorDealer {
 public:
  /// One of `ids`, the items of "group1", for a refill. Without a running `DiffManager` there is no item.
  int GetRandomGroupId(const std::vector<int>& ids);
  /// One of `ids` for a start cell of "group1" (selection 0) or "group2" (selection 1).
  int GetRandomStartGroupId(int selection, const std::vector<int>& ids);

 private:
  /// Running sums of the weights of the item positions; empty until the favourites are drawn.
  using Weights = std::vector<float>;

  Weights refill;
  std::array<Weights, 2> start;
};

}  // namespace tovik
