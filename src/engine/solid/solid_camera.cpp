/*
 * Projects world points through the node's view, and hands the painter the same view to draw with.
 */
#include "engine/solid/solid_camera.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/solid/solid_painter.h"
#include "engine/templates/binder.h"

namespace tovik {

TOVIK_COMPONENT(SolidCamera);

SolidCamera::SolidCamera() : painter(std::make_unique<SolidPainter>()) {}

SolidCamera::~SolidCamera() = default;

void SolidCamera::Bind(Binder& bind) {
  Drawable::Bind(bind);
  bind("focalLength", focalLength);
}

Vec2 SolidCamera::WorldToScreen(Vec3 point) const {
  const Vec3 seen = node->ToLocal(point);
  // The clamp avoids dividing by zero or a negative depth. At x = 2, z = 4, a point lands 640
  // units from the centre.
  return Screen::Size() / 2 + seen.Xy() * (focalLength / std::max(seen.z, SolidPainter::kNearest));
}

void SolidCamera::Draw(DrawList& list) const {
  const Rect view = Camera::View();
  painter->Paint(list,
                 {node->Position(), node->World().Inverse(), view, focalLength * view.Size().y / Screen::Height()});
}

}  // namespace tovik
