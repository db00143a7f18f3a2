#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace tovik {

/// A sprite in world units (75 design units to one), with the sprite's pivot on the node. When the node has a size, the
/// sprite fills that rectangle instead, nine-sliced if it has slices. Under a canvas, give it or a parent `scale="75"`.
class SpriteRenderer : public Drawable {
 public:
  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(Sprite value) { sprite = std::move(value); }
  void SetSprite(std::string_view path) { sprite = Sprite::Load(path); }

  bool FlipX() const { return flipX; }
  bool FlipY() const { return flipY; }
  void SetFlipX(bool value) { flipX = value; }
  void SetFlipY(bool value) { flipY = value; }
  /// Shows only this part of the picture, in fractions from its lower left corner. The part stays where it is.
  void SetCrop(Rect fractions) { crop = fractions; }
  Rect Crop() const { return crop; }

  /// What the whole picture covers, in the node's units.
  Rect LocalBounds() const;

 protected:
  void Bind(Binder& bind) override;
  void CopyLook(const Component& original) override;
  void Draw(DrawList& list) const override;

 private:
  Sprite sprite;
  Rect crop{{0, 0}, {1, 1}};
  bool flipX = false, flipY = false;
};

}  // namespace tovik
