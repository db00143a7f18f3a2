/*
 * Converts a pointer event's screen position to world and node space, and keeps the single
 * keyboard focus that key targets share.
 */
#include "engine/input/pointer_target.h"

#include "engine/render/camera.h"

namespace tovik {
namespace {

Ref<Component> focused;

}  // namespace

Vec3 PointerEvent::WorldPosition() const { return Camera::ScreenToWorld(position); }

Vec2 PointerEvent::LocalPosition(Ref<Node> node) const { return node->ToLocal(WorldPosition()).Xy(); }

void KeyTarget::SetFocus(Ref<Component> component) {
  // Stored before the old holder is told, so `Focused()` already gives the new one inside
  // `OnFocusLost`.
  const Ref<Component> before = std::exchange(focused, component);
  if (before && before != component) dynamic_cast<KeyTarget&>(*before).OnFocusLost();
}

Ref<Component> KeyTarget::Focused() { return focused ? focused : nullptr; }

}  // namespace tovik
