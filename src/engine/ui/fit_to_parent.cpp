/*
 * Rescales the node whenever the factor it needs changes: a node of 100 by 50 in a parent of 200
 * by 200 gets 4 to cover, 2 to contain and 1 to shrink.
 */
#include "engine/ui/fit_to_parent.h"

#include <algorithm>

namespace tovik {

TOVIK_COMPONENT(FitToParent);

void FitToParent::Bind(Binder& bind) { bind.Enum("fitMode", mode, {"cover", "contain", "shrink"}); }

void FitToParent::OnLateUpdate() {
  const Vec2 own = node->Size(), room = node->Parent()->Size();
  if (own.x <= 0 || own.y <= 0 || room.x <= 0 || room.y <= 0) return;
  const float across = room.x / own.x, up = room.y / own.y;
  float factor = mode == Mode::Cover ? std::max(across, up) : std::min(across, up);
  if (mode == Mode::Shrink) factor = std::min(factor, 1.f);
  if (std::exchange(applied, factor) != factor) node->SetScale(factor);
}

}  // namespace tovik
