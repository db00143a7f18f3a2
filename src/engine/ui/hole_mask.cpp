/*
 * Draws a veil with holes by dividing its rectangle into a grid along the holes' edges and filling
 * the cells that lie in no hole, then rounds the outer corners with small triangles. The holes are
 * worked out afresh in local coordinates for each drawing and each touch test, so they follow
 * targets that move or are switched off. Touches are tested against the plain rectangles, without
 * the rounding.
 */
#include "engine/ui/hole_mask.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/templates/binder.h"

namespace tovik {
namespace {

constexpr Color kVeil{0, 0, 0, 0.7f};
constexpr int kEdgesPerCorner = 10;
/// Edges nearer than this count as one, so that rounding leaves no hairline between neighbouring holes.
constexpr float kTolerance = 0.25f;

bool AnyContains(const std::vector<Rect>& holes, Vec2 point) {
  return std::ranges::any_of(holes, [&](const Rect& hole) { return hole.Contains(point); });
}

/// The places along one axis where the veil begins or ends.
std::vector<float> Edges(Rect area, const std::vector<Rect>& holes, float Vec2::*axis) {
  std::vector<float> edges{area.min.*axis, area.max.*axis};
  for (const Rect& hole : holes) {
    for (const float edge : {hole.min.*axis, hole.max.*axis}) {
      // Edges on or beyond the border are left out, so a hole that sticks out is cut off at the
      // area's own edge.
      if (edge > area.min.*axis && edge < area.max.*axis) edges.push_back(edge);
    }
  }
  std::ranges::sort(edges);
  // Keeps the first of each close group: 100, 100.1 and 140 become 100 and 140, and no cell 0.1
  // wide is made.
  edges.erase(std::unique(edges.begin(), edges.end(), [](float a, float b) { return b - a < kTolerance; }),
              edges.end());
  return edges;
}

/// Fills the sliver between a hole's corner and the arc that rounds it. `inward` holds the signs towards the hole.
void DrawCorner(DrawList& list, const Affine& world, Vec2 corner, Vec2 inward, float radius) {
  const auto onArc = [&](int step) {
    // Step 0 lies one radius from the corner along y and the last step one radius along x.
    // Halfway, at 45 degrees, both offsets are about 0.29 of the radius, so the arc bows towards
    // the corner.
    const float angle = kPi / 2 * step / kEdgesPerCorner;
    return Vertex{world.Point(corner + inward.Scaled({1 - std::cos(angle), 1 - std::sin(angle)}) * radius).Xy()};
  };
  for (int step = 0; step < kEdgesPerCorner; ++step) {
    const Vertex triangle[] = {{world.Point(corner).Xy()}, onArc(step), onArc(step + 1)};
    list.Polygon({}, triangle);
  }
}

}  // namespace

TOVIK_COMPONENT(HoleMask);

HoleMask::HoleMask() : Graphic(true) { SetColor(kVeil); }

void HoleMask::AddHole(Rect worldRect) { worldHoles.push_back(worldRect); }
void HoleMask::AddHole(Ref<Node> target) { targets.push_back(target); }

void HoleMask::ClearHoles() {
  worldHoles.clear();
  targets.clear();
}

bool HoleMask::Blocks(Vec2 worldPoint) const {
  return Graphic::Blocks(worldPoint) && !AnyContains(LocalHoles(), node->ToLocal(worldPoint).Xy());
}

void HoleMask::Bind(Binder& bind) {
  Graphic::Bind(bind);
  bind("radius", radius);
  Ref<Node> hole;
  bind.Optional("hole", hole);
  if (hole) AddHole(hole);
}

std::vector<Rect> HoleMask::LocalHoles() const {
  std::vector<Rect> holes = worldHoles;
  for (const Ref<Node> target : targets) {
    if (target && target->IsActiveInHierarchy()) holes.push_back(target->WorldRect());
  }
  // Converting two opposite corners is enough only while the mask is not turned against the
  // world's axes.
  for (Rect& hole : holes) hole = {node->ToLocal(hole.min).Xy(), node->ToLocal(hole.max).Xy()};
  return holes;
}

void HoleMask::Draw(DrawList& list) const {
  const std::vector<Rect> holes = LocalHoles();
  const std::vector<float> xs = Edges(node->LocalRect(), holes, &Vec2::x),
                           ys = Edges(node->LocalRect(), holes, &Vec2::y);
  for (size_t row = 1; row < ys.size(); ++row) {
    for (size_t column = 1; column < xs.size(); ++column) {
      const Rect cell{{xs[column - 1], ys[row - 1]}, {xs[column], ys[row]}};
      // Hole edges run along the grid, up to the tolerance, so the centre speaks for the whole
      // cell.
      if (!AnyContains(holes, cell.Center())) list.Quad({}, node->World(), cell);
    }
  }

  for (const Rect& hole : holes) {
    const Vec2 half = hole.Size() / 2;
    for (const Vec2 inward : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
      const Vec2 corner = hole.Center() - half.Scaled(inward);
      // Each point lies just outside one of the two sides that meet at this corner. If another
      // hole is there, the shape goes on and must not be rounded: with holes from 0 to 100 and
      // from 100 to 200 side by side, the second one's lower left corner finds (99, 1) inside the
      // first.
      const bool standsFree =
          !AnyContains(holes, corner + inward.Scaled({-1, 1})) && !AnyContains(holes, corner + inward.Scaled({1, -1}));
      // At most half the shorter side, so that arcs on one side do not overlap: a hole of 20 by 60
      // gets 10 instead of 16.
      if (standsFree) DrawCorner(list, node->World(), corner, inward, std::min({radius, half.x, half.y}));
    }
  }
}

}  // namespace tovik
