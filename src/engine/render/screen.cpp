/*
 * Fits the scene into the window, with bars where the window is wider or taller than the aspect
 * limits, and converts window pixels to view units.
 */
#include "engine/render/screen.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace tovik {
namespace {

Vec2 windowSize = Screen::kDesignSize;
Vec2 viewSize = Screen::kDesignSize;
Rect viewport{{}, Screen::kDesignSize};

}  // namespace

Vec2 Screen::Size() { return viewSize; }
Vec2 Screen::WindowSize() { return windowSize; }
Rect Screen::Viewport() { return viewport; }

void Screen::SetWindowSize(Vec2 pixels) {
  if (pixels.x < 1 || pixels.y < 1) return;
  windowSize = pixels;
  const Vec2 shown(std::ceil(std::min(pixels.x, pixels.y * kMaxAspect)),
                   std::round(std::min(pixels.y, pixels.x / kMinAspect)));
  const Vec2 corner(std::floor((pixels.x - shown.x) / 2), std::floor((pixels.y - shown.y) / 2));
  viewport = {corner, corner + shown};

  // The smaller ratio makes the design fit: at ratios of 2 and 3 the view is as wide as the design
  // and 1.5 times as high.
  const double scale = std::min(double{shown.x} / kDesignSize.x, double{shown.y} / kDesignSize.y);
  const Vec2 size(shown.x / scale, shown.y / scale);
  // The viewport is already new here, but listeners hear only of a changed view size.
  if (std::exchange(viewSize, size) == size) return;
  Camera::OnViewChanged()();
  OnResize()();
}

Vec2 Screen::FromWindow(Vec2 pixel) {
  return Vec2(pixel.x - viewport.min.x, viewport.max.y - pixel.y) * (viewSize.x / viewport.Size().x);
}

Event<>& Screen::OnResize() {
  static auto& event = *new Event<>;
  return event;
}

}  // namespace tovik
