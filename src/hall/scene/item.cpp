/*
 * Fits the item's node to its sprite, so that it takes presses there, and passes them on while
 * `m_canClcik` is set.
 */
#include "hall/scene/item.h"

#include "engine/render/sprite_renderer.h"
#include "engine/templates/binder.h"
#include "engine/ui/control.h"

namespace tovik {

TOVIK_COMPONENT(Item);

void Item::Bind(Binder& bind) { bind.Own(spriteRender); }

void Item::OnCreate() {
  boxCollider = node;
  boxCollider->SetSize(spriteRender->LocalBounds().Size());
  CatchInput(boxCollider);
}

// Set once, so a later move keeps the old order. At y = 1.25 it is 4.25 * 10 = 42.5, cut to 42.
void Item::OnFirstFrame() { spriteRender->SetSortingOrder(static_cast<int>((node->LocalPosition().y + 3) * 10)); }

void Item::OnPointerDown(const PointerEvent&) {
  if (m_canClcik) ClickAction(node->Position());
}

}  // namespace tovik
