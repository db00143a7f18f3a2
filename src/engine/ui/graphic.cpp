#include "engine/ui/graphic.h"

#include "engine/templates/binder.h"

namespace tovik {

TOVIK_COMPONENT(Blocker);

bool Graphic::Blocks(Vec2 worldPoint) const {
  if (!blocks) return false;
  const Affine& world = node->World();
  const bool isFlattened = world.xAxis.Cross(world.yAxis).z == 0;
  return !isFlattened && node->LocalRect().Contains(node->ToLocal({worldPoint.x, worldPoint.y, world.origin.z}).Xy());
}

void Graphic::Bind(Binder& bind) {
  Drawable::Bind(bind);
  bind("blocks", blocks);
}

void Graphic::CopyLook(const Component& original) {
  Drawable::CopyLook(original);
  blocks = static_cast<const Graphic&>(original).blocks;
}

}  // namespace tovik
