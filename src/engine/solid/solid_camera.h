#pragma once

#include <memory>

#include "engine/render/drawable.h"

namespace tovik {

class SolidPainter;

/// The perspective view of all `Solid`s, looking along its node's z axis. The picture is centred on the screen and
/// sorts among the sprites and canvases as one drawable.
class SolidCamera final : public Drawable {
 public:
  SolidCamera();
  ~SolidCamera() override;

  /// Where a point of the world is seen, as a screen point. What is behind the camera lands far outside.
  Vec2 WorldToScreen(Vec3 point) const;

 private:
  void Bind(Binder& bind) override;
  void Draw(DrawList& list) const override;

  /// The design units across which one world unit at a distance of one is seen.
  float focalLength = 1280;
  std::unique_ptr<SolidPainter> painter;
};

}  // namespace tovik
