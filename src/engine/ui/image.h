#pragma once

#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace tovik {

/// How a partly filled image grows: rightwards, upwards, or clockwise from the top.
enum class FillMode { Horizontal, Vertical, Radial };

/// A sprite in the node's rectangle, nine-sliced if it has slices; without a sprite, a plain rectangle. A node that was
/// given no size takes the size of each sprite that it shows.
class Image : public Graphic {
 public:
  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(Sprite value);
  void SetSprite(std::string_view path) { SetSprite(Sprite::Load(path)); }
  /// Gives the node the sprite's own size.
  void SetNativeSize();
  void SetKeepAspect(bool value) { keepAspect = value; }

  float Fill() const { return fill; }
  /// Clamped to 0..1.
  void SetFill(float amount);
  void SetFillMode(FillMode mode, bool reversed = false);
  void SetFlipX(bool value) { flipX = value; }
  void SetFlipY(bool value) { flipY = value; }

 protected:
  void Bind(Binder& bind) override;
  void CopyLook(const Component& original) override;
  void Draw(DrawList& list) const override;

 private:
  void DrawWhole(DrawList& list, Rect area) const;

  Sprite sprite;
  /// The size that the node last took from a sprite.
  Vec2 takenSize;
  float fill = 1;
  /// Multiplies the widths of the nine-slice edges.
  float sliceScale = 1;
  FillMode fillMode = FillMode::Horizontal;
  bool fillReversed = false, keepAspect = false, flipX = false, flipY = false;
};

namespace tween {

Tween Fill(Ref<Image> image, float to, float seconds);

}  // namespace tween
}  // namespace tovik
