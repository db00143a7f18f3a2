#pragma once

#include <optional>

#include "engine/render/bitmap.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"

namespace tovik {

/// Lets touches reach its node and the nodes below it only where its picture is clear, as a guide's dark cover with a
/// hole over the one button to press. Outside its rectangle, and while it is not running, it keeps nothing away.
class HoleMaskAlpha final : public TouchFilter {
 public:
  bool IsRaycastLocationValid(Vec2 screenPoint) const override;

 private:
  void Bind(Binder& bind) override;

  /// The image on the same node.
  Ref<Image> image;
  /// The picture of `image`'s sprite, read on the first touch.
  mutable Sprite readSprite;
  mutable std::optional<Bitmap> pixels;
};

}  // namespace tovik
