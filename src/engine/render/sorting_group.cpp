/*
 * Opens a group in the draw order for the node's subtree, handing on an order that was not set as
 * unset instead of as 0.
 */
#include "engine/render/sorting_group.h"

#include "engine/render/draw_order.h"
#include "engine/templates/binder.h"

namespace tovik {

TOVIK_COMPONENT(SortingGroup);

void SortingGroup::Bind(Binder& bind) {
  bind.Setter<int>("order", [&](int value) { order = value; });
}

void SortingGroup::CopyLook(const Component& original) { order = static_cast<const SortingGroup&>(original).order; }

void SortingGroup::Arrange(DrawOrder& drawOrder) { drawOrder.BeginGroup(*node, order); }

}  // namespace tovik
