#pragma once

#include <string_view>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace tovik {

struct PointerEvent {
  /// Screen points.
  Vec2 position, pressPosition;
  /// The movement since the last event; when a drag begins, since the press.
  Vec2 delta;
  /// The topmost node under the press.
  Ref<Node> hit;

  Vec3 WorldPosition() const;
  /// The position in `node`'s own space.
  Vec2 LocalPosition(Ref<Node> node) const;
  /// A diagonal counts as horizontal.
  bool IsVertical() const { return std::abs(delta.y) > std::abs(delta.x); }
};

// Interfaces that any component can add to its base class: `class PageView : public Component, public DragTarget`.
// An event goes to the node that was hit or its nearest ancestor with a running target of that kind, and there to
// every such target in component order. To hand an event on, call the same function of another target.

class PressTarget {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Once for each press: at the release, wherever it is, or when a drag of another node takes the press over.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After the release, if it was over the same node and nothing was dragged.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressTarget() = default;
};

class DragTarget {
 public:
  /// Asked with the first movement. When a target declines, the drag goes to the next node above; when nobody wants
  /// it, to the nearest node with a target.
  virtual bool WantsDrag(const PointerEvent&) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// The pointer went down inside; a drag may follow.
  virtual void OnTouched() {}
  /// Returns whether it used the turn; if not, the targets above are asked.
  virtual bool OnWheel([[maybe_unused]] Vec2 notches) { return false; }

 protected:
  ~DragTarget() = default;
};

/// Takes the keyboard while it has the focus, which a press anywhere else ends.
class KeyTarget {
 public:
  /// Gives the focus to `component`, which must be a `KeyTarget`, or to nobody.
  static void SetFocus(Ref<Component> component);
  static Ref<Component> Focused();

  virtual void OnKey(Key key) = 0;
  virtual void OnText(std::string_view text) = 0;
  virtual void OnFocusLost() = 0;

 protected:
  ~KeyTarget() = default;
};

}  // namespace tovik
