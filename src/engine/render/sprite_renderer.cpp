/*
 * Draws one sprite on a node: works out its rectangle in the node's units, then applies the flips
 * and the crop in that space.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/templates/binder.h"

namespace tovik {

TOVIK_COMPONENT(SpriteRenderer);

Rect SpriteRenderer::LocalBounds() const {
  const Node& own = *node;
  if (own.Size() != Vec2()) return own.LocalRect();
  // With 75 design units to one, a sprite of 150 by 75 with a centre pivot gets the corners (-1,
  // -0.5) and (1, 0.5).
  const Vec2 size = sprite.Size() / kDesignUnitsPerWorldUnit;
  const Vec2 corner = -size.Scaled(sprite.Pivot());
  return {corner, corner + size};
}

void SpriteRenderer::Bind(Binder& bind) {
  Drawable::Bind(bind);
  bind("sprite", sprite);
  bind("flipX", flipX);
  bind("flipY", flipY);
  bind("cropMin", crop.min);
  bind("cropMax", crop.max);
}

void SpriteRenderer::CopyLook(const Component& original) {
  Drawable::CopyLook(original);
  const auto& other = static_cast<const SpriteRenderer&>(original);
  sprite = other.sprite;
  crop = other.crop;
  flipX = other.flipX;
  flipY = other.flipY;
}

void SpriteRenderer::Draw(DrawList& list) const {
  if (!sprite) return;
  Affine transform = node->World();
  // Negating an axis mirrors about the node's origin, so a sprite on a node without a size turns
  // about its pivot. The crop below uses the same transform and is mirrored too.
  if (flipX) transform.xAxis = -transform.xAxis;
  if (flipY) transform.yAxis = -transform.yAxis;
  const Rect area = LocalBounds();
  if (crop != Rect{{0, 0}, {1, 1}}) {
    list.CutTo(transform, {area.min + area.Size().Scaled(crop.min), area.min + area.Size().Scaled(crop.max)});
  }
  list.Sliced(sprite, transform, area, 1 / kDesignUnitsPerWorldUnit);
}

}  // namespace tovik
