/*
 * Draws a sprite in its node's rectangle, whole or filled in part. Draw works out the area and
 * sets the cuts that the fill needs, then DrawWhole adds mirroring and slicing. Horizontal and
 * vertical fills are cut to a strip, radial ones are drawn as one or two wedges. Setting a sprite
 * can also size the node.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"
#include "engine/templates/binder.h"

namespace tovik {
namespace {

/// The largest rectangle of that shape inside `area`, placed by `pivot`.
Rect FitInside(Rect area, Vec2 shape, Vec2 pivot) {
  // A shape of 200 by 100 in an area of 100 by 100 is scaled by min(0.5, 1) to 100 by 50; a pivot
  // of 0.5 then puts it 25 above the bottom.
  const Vec2 size = shape * std::min(area.Size().x / shape.x, area.Size().y / shape.y);
  const Vec2 corner = area.min + (area.Size() - size).Scaled(pivot);
  return {corner, corner + size};
}

/// The half of the plane that a hand about the middle of `area` sweeps next from `turns` past twelve o'clock.
HalfPlane HalfAfter(const Affine& transform, Rect area, float turns, bool clockwise) {
  // With sine for x and cosine for y, 0 turns points straight up and a clockwise 0.25 points
  // right.
  const float angle = 2 * kPi * (clockwise ? turns : -turns);
  const Vec2 middle = transform.Point(area.Center()).Xy();
  const Vec2 tip = transform.Point(area.Center() + Vec2(std::sin(angle), std::cos(angle)) * area.Size().y).Xy();
  const bool isMirrored = transform.xAxis.Cross(transform.yAxis).z < 0;
  // A clockwise hand sweeps what is on its right, which is the left of the line from its tip back
  // to the middle. A mirroring transform swaps the sides, and so does turning the other way; both
  // together cancel out.
  return clockwise != isMirrored ? HalfPlane::LeftOf(tip, middle) : HalfPlane::LeftOf(middle, tip);
}

}  // namespace

TOVIK_COMPONENT(Image);

void Image::SetSprite(Sprite value) {
  sprite = std::move(value);
  // True while the anchors do not stretch the node and its size is still the one last taken here.
  // A size given by someone else is kept.
  const bool hasNoSize = node->AnchorMin() == node->AnchorMax() && node->Size() == takenSize;
  if (!sprite || !hasNoSize) return;
  takenSize = sprite.Size();
  SetNativeSize();
}

void Image::SetNativeSize() {
  if (sprite) node->SetSize(sprite.Size());
}

// A NaN fails the comparison and becomes 0, as a negative amount does.
void Image::SetFill(float amount) { fill = amount > 0 ? std::min(amount, 1.f) : 0; }

void Image::SetFillMode(FillMode mode, bool reversed) {
  fillMode = mode;
  fillReversed = reversed;
}

void Image::Bind(Binder& bind) {
  Graphic::Bind(bind);
  bind.Setter<Sprite>("sprite", [&](Sprite value) { SetSprite(std::move(value)); });
  bind.Setter<float>("fill", [&](float amount) { SetFill(amount); });
  bind.Enum("fillMode", fillMode, {"horizontal", "vertical", "radial"});
  bind("fillReversed", fillReversed);
  bind("keepAspect", keepAspect);
  bind("sliceScale", sliceScale);
  bind("flipX", flipX);
  bind("flipY", flipY);
}

void Image::CopyLook(const Component& original) {
  Graphic::CopyLook(original);
  const auto& other = static_cast<const Image&>(original);
  // Assigned directly, since SetSprite could resize the node.
  sprite = other.sprite;
  takenSize = other.takenSize;
  fill = other.fill;
  SetFillMode(other.fillMode, other.fillReversed);
  keepAspect = other.keepAspect;
  flipX = other.flipX;
  flipY = other.flipY;
}

void Image::Draw(DrawList& list) const {
  if (fill <= 0) return;
  const Rect area =
      keepAspect && sprite ? FitInside(node->LocalRect(), sprite.Size(), node->Pivot()) : node->LocalRect();
  if (fill >= 1) return DrawWhole(list, area);

  const Affine& world = node->World();
  if (fillMode != FillMode::Radial) {
    const Vec2 size = area.Size().Scaled(fillMode == FillMode::Horizontal ? Vec2(fill, 1) : Vec2(1, fill));
    // A reversed fill holds on to the upper right corner: 0.3 of a bar 100 wide shows 70 to 100
    // instead of 0 to 30.
    const auto fromStart = [&](Vec2 extent) {
      return fillReversed ? Rect{area.max - extent, area.max} : Rect{area.min, area.min + extent};
    };
    list.CutTo(world, fromStart(size));
    // A sliced bar is shortened rather than cut, as far as its two caps allow, so that it keeps its round end.
    const float caps = (sprite.Slices().left + sprite.Slices().right) * sliceScale;
    // With caps of 20 on a bar 100 wide, a fill of 0.5 draws the bar 50 wide. At 0.1 it is drawn
    // 20 wide, the least that holds both caps, and the cut takes it down to 10.
    const bool shortens = fillMode == FillMode::Horizontal && caps > 0 && caps < area.Size().x;
    return DrawWhole(list, shortens ? fromStart({std::max(size.x, caps), size.y}) : area);
  }
  // Cuts leave convex shapes, so each half turn is drawn by itself.
  for (float from = 0; from < fill; from += 0.5f) {
    list.Cut(HalfAfter(world, area, from, !fillReversed));
    // Keeps the half turn that ends at the fill. For 0.7 the second pass keeps 0.5 to 1 and then
    // 0.2 to 0.7, which leaves 0.5 to 0.7.
    if (fill < from + 0.5f) list.Cut(HalfAfter(world, area, fill - 0.5f, !fillReversed));
    DrawWhole(list, area);
    list.EndCuts();
  }
}

void Image::DrawWhole(DrawList& list, Rect area) const {
  if (!flipX && !flipY) return list.Sliced(sprite, node->World(), area, sliceScale);
  const Vec2 signs(flipX ? -1 : 1, flipY ? -1 : 1);
  // Mirrors about the middle of the area, so that it stays in place: with the middle at 30 the
  // shift is 30 + 30 = 60, and x = 10 lands at 60 - 10 = 50.
  const Affine mirror = Affine::From(area.Center() - area.Center().Scaled(signs), {}, {signs.x, signs.y, 1});
  list.Sliced(sprite, node->World() * mirror, area, sliceScale);
}

Tween tween::Fill(Ref<Image> image, float to, float seconds) {
  return Property(
      image, [image] { return image->Fill(); }, [image](float amount) { image->SetFill(amount); }, to, seconds);
}

}  // namespace tovik
