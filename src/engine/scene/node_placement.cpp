/*
 * Computes where a node is and how large. `RefreshRect` derives local position and size from
 * anchors, pivot, anchored position and size delta, passes a size change down to the children and
 * then tells the components. Setting a local position works backwards and updates the anchored
 * position, so that the two agree. The world transform is computed on demand and cached until the
 * node or an ancestor changes.
 */
#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace tovik {

void Node::SetLocalPosition(Vec3 position) {
  if (IsDestroyed()) return;
  localPosition = position;
  anchoredPosition = position.Xy() - AnchorPoint();
  MarkWorldStale();
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void Node::SetRotation(Vec3 degrees) {
  if (IsDestroyed()) return;
  rotation = degrees;
  MarkWorldStale();
}

void Node::SetScale(Vec3 factors) {
  if (IsDestroyed()) return;
  scale = {factors.x, factors.y, factors.z != 0 ? factors.z : 1};
  MarkWorldStale();
}

void Node::SetPressScale(float factor) {
  pressScale = factor;
  MarkWorldStale();
}

Vec3 Node::WorldScale() const { return parent ? parent->WorldScale().Scaled(scale) : scale; }

void Node::RefreshWorld() const {
  // The press scale reaches the world transform of the node and its descendants, but not
  // `WorldScale`.
  const Affine local = Affine::From(localPosition, rotation, scale * pressScale);
  // Refreshes stale ancestors first, so a fresh node has only fresh ancestors; the early return in
  // `MarkWorldStale` relies on that.
  world = parent ? parent->World() * local : local;
  worldStale = false;
}

void Node::MarkWorldStale() {
  // A stale node has only stale descendants.
  if (worldStale) return;
  worldStale = true;
  for (Node* child : children) child->MarkWorldStale();
}

Vec2 Node::AnchorPoint() const {
  if (!parent) return {};
  const Vec2 fraction = anchorMin + (anchorMax - anchorMin).Scaled(pivot);
  // Measured from the parent's pivot, its local origin: in a parent 200 wide with pivot 0.5, a
  // fraction of 0.25 lies at -50.
  return parent->size.Scaled(fraction - parent->pivot);
}

void Node::RefreshRect(bool pivotChanged) {
  if (IsDestroyed()) return;
  if (const Vec2 position = AnchorPoint() + anchoredPosition; position != localPosition.Xy()) {
    localPosition = {position.x, position.y, localPosition.z};
    MarkWorldStale();
  }

  // With a parent 200 wide, anchors at 0.25 and 0.75 and a delta of 20, the width is 100 + 20 =
  // 120.
  const Vec2 newSize = (parent ? parent->size.Scaled(anchorMax - anchorMin) : Vec2()) + sizeDelta;
  // A pivot change goes on even at the same size, because the children's anchor points are
  // measured from the pivot.
  if (newSize == size && !pivotChanged) return;
  size = newSize;
  for (size_t i = 0; i < children.size(); ++i) children[i]->RefreshRect();
  for (size_t i = 0; i < components.size(); ++i) {
    if (Component& component = *components[i]; component.created && !component.IsDestroyed()) {
      Guarded(name, [&] { component.OnRectChanged(); });
    }
  }
  TellParent();
}

void Node::SetSize(Vec2 newSize) {
  SetSizeDelta(newSize - (parent ? parent->size.Scaled(anchorMax - anchorMin) : Vec2()));
}

void Node::SetSizeDelta(Vec2 delta) {
  sizeDelta = delta;
  RefreshRect();
}

void Node::SetAnchoredPosition(Vec2 position) {
  anchoredPosition = position;
  RefreshRect();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  RefreshRect();
}

void Node::SetPivot(Vec2 fraction) { RefreshRect(std::exchange(pivot, fraction) != fraction); }

void Node::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  anchoredPosition = min + sizeDelta.Scaled(pivot);
  RefreshRect();
}

void Node::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  SetOffsets({}, {});
}

Rect Node::WorldRect() const {
  const Rect local = LocalRect();
  // Starts from a real corner, since a box starting at zero would take in the world origin as
  // well.
  const Vec2 first = ToWorld(local.min).Xy();
  Rect bounds{first, first};
  for (const Vec2 corner : {Vec2(local.max.x, local.min.y), local.max, Vec2(local.min.x, local.max.y)}) {
    const Vec3 point = ToWorld(corner);
    bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
    bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
  }
  return bounds;
}

}  // namespace tovik
