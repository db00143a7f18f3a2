/*
 * Turns a press, its moves and its release into calls on the components under the pointer. Down
 * finds the node that may be clicked; once the pointer has gone beyond a threshold, BeginDrag
 * chooses a node to drag, if there is one, and gives up the click. Up ends both. The event and the
 * target lists carry over between these calls, so a gesture has to start with Down.
 */
#include "engine/input/pointer_dispatch.h"

#include <algorithm>

namespace tovik {
namespace {

/// In design units.
constexpr float kDragThreshold = 12;

using Targets = std::vector<Ref<Component>>;

// Collects only running components, so a node whose targets are all disabled counts as having none
// and the search goes on to its parent.
template <class T>
Targets TargetsOn(Ref<Node> node) {
  Targets targets;
  if (!node) return targets;
  for (const auto& component : node->Components()) {
    if (component->IsRunning() && dynamic_cast<T*>(component.get())) targets.push_back(component.get());
  }
  return targets;
}

template <class T>
Ref<Node> NearestWith(Ref<Node> node) {
  while (node && TargetsOn<T>(node).empty()) node = node->Parent();
  return node ? node : nullptr;
}

/// The nodes with drag targets from `hit` upwards.
std::vector<Ref<Node>> DragChain(Ref<Node> hit) {
  std::vector<Ref<Node>> chain;
  for (Ref<Node> node = NearestWith<DragTarget>(hit); node; node = NearestWith<DragTarget>(node->Parent())) {
    chain.push_back(node);
  }
  return chain;
}

template <class T, class... Parameters, class... Arguments>
void Send(const Targets& targets, void (T::*hook)(Parameters...), const Arguments&... arguments) {
  // Each reference is tested just before its call, since an earlier hook may have removed that
  // target.
  for (const Ref<Component> target : targets) {
    if (target) Guarded(target->TypeName(), [&] { (dynamic_cast<T&>(*target).*hook)(arguments...); });
  }
}

}  // namespace

void PointerDispatch::Down(Vec2 point) {
  event = {.position = point, .pressPosition = point, .hit = Input::TopmostHit(point)};
  leftThreshold = false;
  // Focus survives only a press inside the focused node; pressing elsewhere, or on nothing, drops
  // it.
  if (const Ref<Component> focused = KeyTarget::Focused();
      focused && !(event.hit && event.hit->IsInside(focused->node))) {
    KeyTarget::SetFocus(nullptr);
  }

  // Every draggable ancestor hears of the touch, innermost first, before the press itself is sent.
  for (const Ref<Node> node : DragChain(event.hit)) Send(TargetsOn<DragTarget>(node), &DragTarget::OnTouched);
  pressed = NearestWith<PressTarget>(event.hit);
  pressTargets = TargetsOn<PressTarget>(pressed);
  Send(pressTargets, &PressTarget::OnPointerDown, event);
}

void PointerDispatch::Move(Vec2 point) {
  if (point == event.position) return;
  event.delta = point - event.position;
  event.position = point;
  if (leftThreshold) {
    Send(dragTargets, &DragTarget::OnDrag, event);
  } else if ((point - event.pressPosition).Length() > kDragThreshold) {
    leftThreshold = true;
    BeginDrag();
  }
}

void PointerDispatch::BeginDrag() {
  // The first drag step covers the whole way since the press, so nothing is lost to the threshold:
  // after moves to 8 and then 14 units, it is 14 and not 6.
  event.delta = event.position - event.pressPosition;
  const std::vector<Ref<Node>> chain = DragChain(event.hit);
  if (chain.empty()) return;
  // The innermost node whose targets all want this drag gets it; if none is willing, the innermost
  // one does.
  const auto willing = std::ranges::find_if(chain, [&](Ref<Node> node) {
    return std::ranges::all_of(TargetsOn<DragTarget>(node), [&](Ref<Component> target) {
      return dynamic_cast<DragTarget&>(*target).WantsDrag(event);
    });
  });
  const Ref<Node> dragged = willing != chain.end() ? *willing : chain.front();

  // Clearing `pressed` rules out a click. If the dragged node is the pressed one, its OnPointerUp
  // waits for the release; otherwise it is sent now.
  if (std::exchange(pressed, nullptr) != dragged) EndPress();
  dragTargets = TargetsOn<DragTarget>(dragged);
  Send(dragTargets, &DragTarget::OnBeginDrag, event);
  Send(dragTargets, &DragTarget::OnDrag, event);
}

void PointerDispatch::Up(Vec2 point) {
  // This last step may itself begin a drag, so it has to come before the click is decided.
  Move(point);
  // A button shrinks under the finger, so one that was pressed at its very edge is no longer under it.
  const bool clicked = pressed && (!leftThreshold || NearestWith<PressTarget>(Input::TopmostHit(point)) == pressed);
  EndPress();
  // EndPress has emptied pressTargets, so the targets are gathered again, leaving out any that
  // OnPointerUp disabled.
  if (clicked) Send(TargetsOn<PressTarget>(pressed), &PressTarget::OnPointerClick, event);
  Send(std::exchange(dragTargets, {}), &DragTarget::OnEndDrag, event);
}

void PointerDispatch::EndPress() { Send(std::exchange(pressTargets, {}), &PressTarget::OnPointerUp, event); }

// Goes outwards from the innermost node until a target reports that it used the wheel.
void PointerDispatch::Wheel(Vec2 point, Vec2 notches) {
  for (const Ref<Node> node : DragChain(Input::TopmostHit(point))) {
    for (const Ref<Component> target : TargetsOn<DragTarget>(node)) {
      if (dynamic_cast<DragTarget&>(*target).OnWheel(notches)) return;
    }
  }
}

}  // namespace tovik
