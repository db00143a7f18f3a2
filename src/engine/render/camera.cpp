/*
 * Keeps the enabled cameras in a list whose last entry defines the view, and converts points
 * between world, viewport and screen through that view. Whatever may alter the view ends in one
 * comparison with the view last announced, so an unchanged one raises no event.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/scene/loop.h"
#include "engine/templates/binder.h"

namespace tovik {
namespace {

std::vector<Camera*>& Enabled() {
  static auto& cameras = *new std::vector<Camera*>;
  return cameras;
}

Camera* Current() { return Enabled().empty() ? nullptr : Enabled().back(); }

void AnnounceChange() {
  static Rect announced;
  // The new view is stored before the event is raised, so a handler that leads back here does not
  // announce the same view again.
  if (const Rect view = Camera::View(); std::exchange(announced, view) != view) Camera::OnViewChanged()();
}

}  // namespace

TOVIK_COMPONENT(Camera);

Ref<Camera> Camera::Main() { return Current() ? Current() : Node::Create("Main Camera")->Add<Camera>(); }

Ref<Camera> Camera::InUse() { return Current(); }

float Camera::HalfHeight() {
  if (Current() && Current()->halfHeight > 0) return Current()->halfHeight;
  return Screen::Height() / 2 * kDefaultWidth / Screen::kDesignSize.x;
}

void Camera::SetHalfHeight(float worldUnits) {
  // Creates a camera when there is none, since the value is kept in the camera itself.
  Main()->halfHeight = worldUnits;
  AnnounceChange();
}

Rect Camera::View() {
  const Vec2 centre = Current() ? Current()->node->Position().Xy() : Vec2();
  const Vec2 half = Vec2(Screen::Aspect(), 1) * HalfHeight();
  return {centre - half, centre + half};
}

Vec3 Camera::ViewportToWorld(Vec2 fraction) {
  const Rect view = View();
  // In a view from (-4, -8) to (4, 8), the fraction (0.75, 0.5) gives (2, 0).
  return view.min + view.Size().Scaled(fraction);
}

Vec2 Camera::WorldToViewport(Vec3 worldPoint) {
  const Rect view = View();
  return {(worldPoint.x - view.min.x) / view.Size().x, (worldPoint.y - view.min.y) / view.Size().y};
}

Vec3 Camera::ScreenToWorld(Vec2 screenPoint) {
  return ViewportToWorld({screenPoint.x / Screen::Width(), screenPoint.y / Screen::Height()});
}

Vec2 Camera::WorldToScreen(Vec3 worldPoint) { return WorldToViewport(worldPoint).Scaled(Screen::Size()); }

Color Camera::Background() { return Current() ? Current()->background : Color::Black(); }

Event<>& Camera::OnViewChanged() {
  static Event<>& event = *[] {
    Loop::EachFrame(Phase::Layout, AnnounceChange);
    return new Event<>;
  }();
  return event;
}

void Camera::Bind(Binder& bind) {
  bind("halfHeight", halfHeight);
  bind("background", background);
}

void Camera::OnEnable() {
  Enabled().push_back(this);
  AnnounceChange();
}

void Camera::OnDisable() {
  // Erased by value, as cameras may be disabled in any order; if this was the last entry, the one
  // enabled before it takes over.
  std::erase(Enabled(), this);
  AnnounceChange();
}

}  // namespace tovik
