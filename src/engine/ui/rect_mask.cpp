/*
 * Opens a mask over the node's rectangle, or over the area set instead, with the given radius.
 */
#include "engine/ui/rect_mask.h"

#include "engine/render/draw_order.h"
#include "engine/templates/binder.h"

namespace tovik {

TOVIK_COMPONENT(RectMask);

void RectMask::Bind(Binder& bind) { bind("radius", radius); }

void RectMask::Arrange(DrawOrder& drawOrder) { drawOrder.BeginMask(*node, area.value_or(node->LocalRect()), radius); }

}  // namespace tovik
