// The part of `PropHelper` that puts icons on the screen.

#include "framework/framework.h"
#include "player/props/prop_control.h"
#include "player/props/prop_helper.h"

namespace tovik {
namespace {

// Empties `parent` of everything but `object`, then fits `object` into `box`. Skipping `object`
// lets it already be a child, as the icon that `AddPropToBlockNode` creates under `parent` is.
void PutAlone(Ref<Node> parent, Ref<Node> object, Vec2 box, float scale, float offsetY) {
  for (const Ref<Node> child : parent->Children()) {
    if (child == object) continue;
    child->SetActive(false);
    child->Destroy();
  }
  object->SetParent(parent);
  object->SetLocalPosition({0, offsetY, 0});
  const Vec2 size = object->Size();
  // The smaller ratio keeps the whole object inside the box: 50 by 60 in a box of 100 by 60 gives
  // ratios 2 and 1, so 1 is used. A side of zero leaves `scale` as passed and is never divided by.
  if (box.x > 0 && box.y > 0 && size.x > 0 && size.y > 0) scale *= std::min(box.x / size.x, box.y / size.y);
  object->SetScale(scale);
}

}  // namespace

Ref<PropControl> PropHelper::AddPropToBlockNode(Ref<Node> parent, const PropInfo& prop, const PropLook& look) {
  const auto icon = Instantiate<PropControl>(GetSkinLocation().append(PropControl::resourceFile), parent);
  icon->SetProp(prop, look);
  PutAlone(parent, icon->node, {look.width.value_or(parent->Size().x), look.height.value_or(parent->Size().y)}, 1, 0);
  return icon;
}

void PropHelper::AddGameObjectToNode(Ref<Node> parent, Ref<Node> object, float scaleMul, float offsetY) {
  PutAlone(parent, object, parent->Size(), scaleMul, offsetY);
}

}  // namespace tovik
