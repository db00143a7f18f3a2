/*
 * Gives drawables their shared look, from a template or from another drawable, and enters them
 * into the draw order when it visits their node.
 */
#include "engine/render/drawable.h"

#include "engine/render/draw_order.h"
#include "engine/templates/binder.h"

namespace tovik {

void Drawable::Bind(Binder& bind) {
  bind("color", color);
  // A value here fills the optional, so the drawable leaves its canvas's order.
  bind.Setter<int>("order", [&](int value) { order = value; });
  bind("grey", grey);
  bind("additive", additive);
  bind("shine", shine.period);
  bind("shineTime", shine.sweepSeconds);
  bind("shineWidth", shine.width);
  bind("shineColor", shine.color);
}

void Drawable::CopyLook(const Component& original) {
  const auto& other = static_cast<const Drawable&>(original);
  color = other.color;
  order = other.order;
  grey = other.grey;
  additive = other.additive;
  shine = other.shine;
}

void Drawable::Arrange(DrawOrder& drawOrder) { drawOrder.Add(*this); }

}  // namespace tovik
