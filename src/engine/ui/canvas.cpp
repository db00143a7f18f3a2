/*
 * Keeps a root canvas's node as large as the screen and laid over the camera's view, and resolves
 * the sorting order that nested canvases inherit. Fit does the placing: on enabling, on the first
 * frame, and at each change of view while the canvas is a fitted root.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "engine/templates/binder.h"

namespace tovik {
namespace {

Ref<Canvas> CanvasAbove(const Node& node) { return node.Parent() ? node.Parent()->GetInParents<Canvas>() : nullptr; }

}  // namespace

TOVIK_COMPONENT(Canvas);

bool Canvas::IsRoot() const { return !CanvasAbove(*node); }

int Canvas::SortingOrder() const {
  if (order) return *order;
  const Ref<Canvas> above = CanvasAbove(*node);
  return above ? above->SortingOrder() : 0;
}

void Canvas::Bind(Binder& bind) {
  bind.Setter<int>("order", [&](int value) { order = value; });
  bind("takesInput", takesInput);
  bind("inWorld", inWorld);
}

void Canvas::CopyLook(const Component& original) { order = static_cast<const Canvas&>(original).order; }

void Canvas::OnEnable() { Fit(); }

// It may have been made at the top of the scene and then moved under another canvas.
void Canvas::OnFirstFrame() { Fit(); }

void Canvas::Arrange(DrawOrder& drawOrder) { drawOrder.BeginCanvas(*node, order, takesInput); }

void Canvas::Fit() {
  if (inWorld || !IsRoot()) {
    // Only a canvas that was fitted before is undone, so one that was nested or in the world from
    // the start keeps its placement.
    if (!std::exchange(fitted, false)) return;
    Camera::OnViewChanged().Remove(this);
    node->SetScale(1);
    node->Stretch();
    return;
  }
  if (!std::exchange(fitted, true)) Camera::OnViewChanged().Add(this, [this] { Fit(); });

  const Rect view = Camera::View();
  const float parentScale = node->Parent() ? node->Parent()->WorldScale().y : 1;
  // Divides out the parent's scale: a view 10 high on a screen 1000 high, under a parent scaled by
  // 2, gives 10 / 1000 / 2 = 0.005.
  if (parentScale != 0) node->SetScale(view.Size().y / Screen::Height() / parentScale);
  node->SetSize(Screen::Size());
  const Vec2 place = view.min + view.Size().Scaled(node->Pivot());
  node->SetPosition({place.x, place.y, node->Position().z});
}

}  // namespace tovik
