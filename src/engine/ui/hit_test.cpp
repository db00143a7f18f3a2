/*
 * Finds the node under a touch, with the cheap tests first: the point must be on the screen and
 * over some blocking graphic before the draw order is searched. The frontmost entry wins that
 * blocks there, lies inside all its cuts and is let through by the touch filters.
 */
#include "engine/ui/hit_test.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"

namespace tovik {

Ref<Node> HitTest(Vec2 screenPoint) {
  if (!Rect{{}, Screen::Size()}.Contains(screenPoint)) return {};
  const Vec2 point = Camera::ScreenToWorld(screenPoint).Xy();
  // Most touches of a board or a site land where no graphic could stop them; those need no order of the scene.
  if (!Graphic::AnyBlocks(point)) return {};
  static auto& order = *new DrawOrder;
  const DrawOrder::Entry* hit = order.Frontmost([&](const DrawOrder::Entry& entry) {
    return entry.drawable->Blocks(point) &&
           std::ranges::all_of(order.Cuts(entry), [&](const HalfPlane& keep) { return keep.Depth(point) >= 0; }) &&
           TouchFilter::Allows(*entry.drawable->node, screenPoint);
  });
  if (!hit) return {};
  return hit->drawable->node;
}

bool TouchFilter::Allows(const Node& node, Vec2 screenPoint) {
  // Without a filter in memory the walk up the tree is spared.
  if (live == 0) return true;
  // Starts at the node itself and goes up to the root; the first filter that refuses settles it.
  for (const Node* at = &node; at; at = at->Parent().Get()) {
    for (const auto& component : at->Components()) {
      const auto* filter = dynamic_cast<const TouchFilter*>(component.get());
      if (filter && !filter->IsRaycastLocationValid(screenPoint)) return false;
    }
  }
  return true;
}

}  // namespace tovik
