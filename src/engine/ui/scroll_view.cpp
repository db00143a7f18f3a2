/*
 * Scrolls a content node by moving it inside its parent, the viewport. The offset is not stored
 * but worked out from where the content lies, so a move made by other code counts as well. A drag,
 * the speed it leaves, the rest of a wheel turn and a glide can each move the content, and
 * `StopMovement` ends the last three. Late in the frame, `Coast` runs if there is neither drag nor
 * glide, and `Report` then compares the outcome with what it last told. Offsets grow downwards
 * while node coordinates grow upwards, hence the changes of sign in y.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/ui/control.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_mask.h"

namespace tovik {
namespace {

// The shares are for one frame; speeds are in units a second.
constexpr float kCoastingKeeps = 0.965f;
// Beyond an end a speed of 1000 falls to 600 and then 360 in two frames, against 965 and 931
// within the ends.
constexpr float kOvershootKeeps = 0.6f;
constexpr float kSpringBackShare = 0.18f;
constexpr float kWheelShare = 0.25f;
constexpr float kNewSpeedWeight = 0.35f;
constexpr float kRestingSpeed = 8;
constexpr float kMaxSpeed = 9000;
constexpr float kUnitsPerNotch = 130;
constexpr float kCloseEnough = 0.1f;

/// How far the content follows a pull past its end: ever less, and never by more than the view's size.
float Stretched(float pull, float viewSize) {
  constexpr float kGive = 0.55f;
  if (viewSize <= 0) return 0;
  // In a view of 1000, a pull of 100 moves the content by about 52 and a pull of 1000 by about
  // 355.
  return std::copysign((1 - 1 / (std::abs(pull) * kGive / viewSize + 1)) * viewSize, pull);
}

}  // namespace

TOVIK_COMPONENT(ScrollView);

void ScrollView::Bind(Binder& bind) {
  bind("content", content);
  bind("change", change);
  bind.Enum("axis", axis, {"vertical", "horizontal", "both"});
  bind("inertia", inertia);
  bind("elastic", elastic);
  bind("wheel", wheel);
}

void ScrollView::OnCreate() {
  CatchInput(node);
  Viewport()->GetOrAdd<RectMask>();
}

void ScrollView::OnDisable() {
  StopMovement();
  dragging = false;
}

void ScrollView::OnDestroy() {
  onValueChanged.Clear();
  onBeginDrag.Clear();
  onDrag.Clear();
  onEndDrag.Clear();
}

Vec2 ScrollView::OnAxis(Vec2 vector) const {
  return {axis != Axis::Vertical ? vector.x : 0, axis != Axis::Horizontal ? vector.y : 0};
}

Vec2 ScrollView::Offset() const {
  const Rect view = Viewport()->LocalRect(), own = content->LocalRect();
  const Vec2 topLeft = content->LocalPosition().Xy() + Vec2(own.min.x, own.max.y).Scaled(content->Scale().Xy());
  return OnAxis({view.min.x - topLeft.x, topLeft.y - view.max.y});
}

Vec2 ScrollView::MaxOffset() const {
  // Content smaller than the view gives 0 rather than a negative limit, which `std::clamp` could
  // not take.
  const Vec2 excess = content->Size().Scaled(content->Scale().Xy()) - Viewport()->Size();
  return OnAxis({std::max(excess.x, 0.f), std::max(excess.y, 0.f)});
}

Vec2 ScrollView::Clamped(Vec2 offset) const {
  const Vec2 most = MaxOffset();
  return {std::clamp(offset.x, 0.f, most.x), std::clamp(offset.y, 0.f, most.y)};
}

void ScrollView::MoveTo(Vec2 offset) {
  // Not clamped, because a stretched pull has to pass the ends. `OnAxis` zeroes both terms across
  // the axis, so the content keeps its place there.
  const Vec2 step = OnAxis(offset) - Offset();
  if (step != Vec2()) content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(-step.x, step.y));
}

void ScrollView::Shift(Vec2 by) {
  MoveTo(Offset() + by);
  // Without these two, the next `OnDrag` would undo the shift and `OnLateUpdate` would take it for
  // speed of the finger.
  dragOffset += by;
  frameOffset += by;
}

void ScrollView::SetOffset(Vec2 offset) {
  StopMovement();
  // The limits come from the content's size, so the layout goes before the clamping.
  Layout::Force(content);
  MoveTo(Clamped(offset));
  OnScrolled();
}

Tween ScrollView::ScrollTo(Vec2 offset, float seconds) {
  StopMovement();
  // Clamped anew at each step, so the glide still ends within the limits if the content's size
  // changes on the way.
  const auto step = [this, from = Offset(), offset](float t) { MoveTo(Lerp(from, Clamped(offset), t)); };
  return glide = tween::Value(0, 1, seconds, this, step).SetTarget(this);
}

float ScrollView::HorizontalPosition() const { return MaxOffset().x > 0 ? Offset().x / MaxOffset().x : 0; }

// With a limit of 400, an offset of 100 gives 0.75. Content that fits counts as being at the top.
float ScrollView::VerticalPosition() const { return MaxOffset().y > 0 ? 1 - Offset().y / MaxOffset().y : 1; }

void ScrollView::SetHorizontalPosition(float position) {
  Layout::Force(content);
  StopMovement();
  MoveTo({position * MaxOffset().x, Offset().y});
  OnScrolled();
}

void ScrollView::SetVerticalPosition(float position) {
  Layout::Force(content);
  StopMovement();
  MoveTo({Offset().x, (1 - position) * MaxOffset().y});
  OnScrolled();
}

void ScrollView::StopMovement() {
  velocity = wheelLeft = {};
  glide.Kill();
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
  return axis == Axis::Both || event.IsVertical() == (axis == Axis::Vertical);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!IsRunning()) return;
  StopMovement();
  dragging = true;
  frameOffset = dragOffset = Offset();
  dragPoint = event.LocalPosition(Viewport());
  onBeginDrag(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging) return;
  const Vec2 moved = event.LocalPosition(Viewport()) - dragPoint;
  // Measured from where the drag began, not from the last event, so the stretch does not add up
  // and a finger that returns brings the content back with it.
  const Vec2 wanted = dragOffset + Vec2(-moved.x, moved.y);
  const Vec2 inside = Clamped(wanted), pull = wanted - inside, view = Viewport()->Size();
  MoveTo(elastic ? inside + Vec2(Stretched(pull.x, view.x), Stretched(pull.y, view.y)) : inside);
  onDrag(event);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (std::exchange(dragging, false)) onEndDrag(event);
}

bool ScrollView::OnWheel(Vec2 notches) {
  if (!wheel || dragging || MaxOffset() == Vec2()) return false;
  // Most wheels turn only one way, which then serves a horizontal view too.
  const Vec2 turn = IsHorizontal() ? Vec2(notches.x - notches.y, 0) : Vec2(notches.x, -notches.y);
  // What is left of earlier turns is added before `StopMovement` clears it: at offset 0 with 100
  // still to go, one more notch down aims at 230.
  const Vec2 target = Clamped(Offset() + wheelLeft + turn * kUnitsPerNotch);
  StopMovement();
  wheelLeft = target - Offset();
  return true;
}

void ScrollView::OnLateUpdate() {
  if (!dragging) {
    if (!glide.IsActive()) Coast();
  } else if (inertia) {
    const Vec2 speed = (Offset() - frameOffset) / Clock::RealDelta();
    // A running average: at a steady 1000 the speed reads 350 after one frame and 577.5 after two.
    // A finger that rests before letting go thus lets it fade.
    velocity = Lerp(velocity, speed.Normalized() * std::min(speed.Length(), kMaxSpeed), kNewSpeedWeight);
    frameOffset = Offset();
  }
  Report();
}

void ScrollView::Coast() {
  // A notch of 130 moves 32.5 in the first frame and leaves 97.5; the last unit goes in one step,
  // or the rest would shrink without end.
  const Vec2 wheelStep = wheelLeft.Length() > 1 ? wheelLeft * kWheelShare : wheelLeft;
  wheelLeft -= wheelStep;
  const Vec2 start = Offset();
  Vec2 offset = start + wheelStep + velocity * Clock::RealDelta();
  const Vec2 inside = Clamped(offset);
  for (const auto side : {&Vec2::x, &Vec2::y}) {
    const float beyond = offset.*side - inside.*side;
    velocity.*side *= beyond == 0 ? kCoastingKeeps : elastic ? kOvershootKeeps : 0;
    if (std::abs(velocity.*side) < kRestingSpeed) velocity.*side = 0;
    // Elastic content 100 beyond an end comes back by 18 in this frame. A remainder of up to 0.1,
    // or all of it when not elastic, goes at once.
    offset.*side -= elastic && std::abs(beyond) > kCloseEnough ? beyond * kSpringBackShare : beyond;
  }
  // Rounding must not keep a resting view moving.
  if ((offset - start).Length() > kCloseEnough / 10) MoveTo(offset);
}

void ScrollView::Report() {
  // Unlike `MaxOffset`, the range may be negative, so a change of size is noticed even while the
  // content fits the view.
  const Vec2 offset = Offset(), range = content->Size() - Viewport()->Size();
  if (offset == reportedOffset && range == reportedRange) return;
  const bool moved = std::exchange(reportedOffset, offset) != offset;
  reportedRange = range;
  OnScrolled();
  if (!moved) return;
  // Read after `OnScrolled`, since an override may have shifted or resized the content.
  const Vec2 position(HorizontalPosition(), VerticalPosition());
  Guarded(node->name, [&] { change(fmt::format("{} {}", position.x, position.y)); });
  onValueChanged(position);
}

}  // namespace tovik
