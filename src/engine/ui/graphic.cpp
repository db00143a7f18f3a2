/*
 * Lists all graphics in memory, so that a touch can be tested against them without walking the
 * scene. Each one knows its index in the list, which lets it be removed without a search.
 */
#include "engine/ui/graphic.h"

#include "engine/templates/binder.h"

namespace tovik {
namespace {

/// Every graphic in memory, in no order.
std::vector<Graphic*>& InMemory() {
  static auto& graphics = *new std::vector<Graphic*>;
  return graphics;
}

}  // namespace

TOVIK_COMPONENT(Blocker);

Graphic::Graphic(bool blocks) : blocks(blocks), place(InMemory().size()) { InMemory().push_back(this); }

Graphic::~Graphic() {
  std::vector<Graphic*>& graphics = InMemory();
  // The last graphic moves into the freed place and learns its new index. If this is the last one,
  // it replaces itself and is then popped.
  graphics[place] = graphics.back();
  graphics[place]->place = place;
  graphics.pop_back();
}

bool Graphic::AnyBlocks(Vec2 worldPoint) {
  return std::ranges::any_of(InMemory(), [&](const Graphic* graphic) {
    return graphic->blocks && graphic->IsRunning() && graphic->Blocks(worldPoint);
  });
}

bool Graphic::Blocks(Vec2 worldPoint) const {
  if (!blocks) return false;
  const Affine& world = node->World();
  // The axes span no area in the plane of the screen, so no point there maps back to a single
  // local one.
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
