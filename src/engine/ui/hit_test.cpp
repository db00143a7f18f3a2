#include "engine/ui/hit_test.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"

namespace tovik {

Ref<Node> HitTest(Vec2 screenPoint) {
  if (!Rect{{}, Screen::Size()}.Contains(screenPoint)) return {};
  const Vec2 point = Camera::ScreenToWorld(screenPoint).Xy();
  static auto& order = *new DrawOrder;
  order.Collect(DrawOrder::Include::All);
  for (size_t i = order.Count(); i-- > 0;) {
    const DrawOrder::Entry& entry = order[i];
    if (entry.takesInput && entry.drawable->Blocks(point) &&
        std::ranges::all_of(order.Cuts(entry), [&](const HalfPlane& keep) { return keep.Depth(point) >= 0; })) {
      return entry.drawable->node;
    }
  }
  return {};
}

}  // namespace tovik
