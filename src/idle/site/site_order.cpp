#include "idle/site/site_order.h"

#include <algorithm>
#include <span>

namespace tovik {
namespace {

constexpr float kPartTolerance = 0.02f, kBrickTolerance = 0.001f;

using Nodes = std::span<Ref<Node>>;

/// Sorts by one coordinate, and hands each run that is level within `tolerance` to `refine`. "Nearly equal" is not
/// transitive, so it cannot be left to a comparator.
void SortInLayers(Nodes nodes, float Vec3::*axis, float tolerance, auto refine) {
  const auto key = [axis](Ref<Node> node) { return node->Position().*axis; };
  std::ranges::stable_sort(nodes, {}, key);
  for (auto first = nodes.begin(); first != nodes.end();) {
    const auto last = std::ranges::upper_bound(first, nodes.end(), key(*first) + tolerance, {}, key);
    refine(Nodes(first, last));
    first = last;
  }
}

}  // namespace

void PartsSort(std::vector<Ref<Node>>& parts) {
  SortInLayers(parts, &Vec3::y, kPartTolerance, [](Nodes layer) {
    std::ranges::stable_sort(layer, std::greater(), [](Ref<Node> part) {
      const Vec3 place = part->Position();
      return place.x * place.x + place.z * place.z;
    });
  });
}

void BricksSort(std::vector<Ref<Node>>& bricks) {
  SortInLayers(bricks, &Vec3::y, kBrickTolerance, [](Nodes layer) {
    SortInLayers(layer, &Vec3::z, kBrickTolerance, [](Nodes row) { SortInLayers(row, &Vec3::x, 0, [](Nodes) {}); });
  });
}

}  // namespace tovik
