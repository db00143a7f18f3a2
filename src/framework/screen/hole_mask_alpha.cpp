#include "framework/screen/hole_mask_alpha.h"

#include "engine/render/camera.h"

namespace tovik {
namespace {

/// The alpha, 0 to 255, between the four pixels nearest to (u, v), measured from the lower left corner.
float BilinearAlpha(const Bitmap& bitmap, float u, float v) {
  const float x = std::clamp(u, 0.f, 1.f) * static_cast<float>(bitmap.width) - 0.5f;
  // Rows run from the top down.
  const float y = (1 - std::clamp(v, 0.f, 1.f)) * static_cast<float>(bitmap.height) - 0.5f;
  const int x0 = std::clamp(static_cast<int>(std::floor(x)), 0, bitmap.width - 1);
  const int y0 = std::clamp(static_cast<int>(std::floor(y)), 0, bitmap.height - 1);
  const int x1 = std::min(x0 + 1, bitmap.width - 1), y1 = std::min(y0 + 1, bitmap.height - 1);
  const float fx = std::clamp(x - static_cast<float>(x0), 0.f, 1.f),
              fy = std::clamp(y - static_cast<float>(y0), 0.f, 1.f);
  const auto alpha = [&](int px, int py) { return static_cast<float>(bitmap.Pixel(px, py)[3]); };
  const float top = alpha(x0, y0) + (alpha(x1, y0) - alpha(x0, y0)) * fx;
  const float bottom = alpha(x0, y1) + (alpha(x1, y1) - alpha(x0, y1)) * fx;
  return top + (bottom - top) * fy;
}

}  // namespace

TOVIK_COMPONENT(HoleMaskAlpha);

void HoleMaskAlpha::Bind(Binder& bind) { bind.Own(image); }

bool HoleMaskAlpha::IsRaycastLocationValid(Vec2 screenPoint) const {
  if (!IsRunning()) return true;
  const Vec2 point = node->ToLocal(Camera::ScreenToWorld(screenPoint)).Xy();
  const Rect rect = node->LocalRect();
  if (!rect.Contains(point)) return true;
  const Rect imageRect = image->node->LocalRect();
  const Vec2 inImage = image->node->ToLocal(Camera::ScreenToWorld(screenPoint)).Xy() - imageRect.min;
  const float u = inImage.x / imageRect.Size().x, v = inImage.y / imageRect.Size().y;
  const Sprite& sprite = image->GetSprite();
  if (!sprite) return false;
  if (sprite != readSprite) {
    readSprite = sprite;
    pixels = sprite.ReadPixels();
    if (!pixels || pixels->width == 0 || pixels->height == 0) {
      Errors::Record(fmt::format("HoleMaskAlpha: the picture \"{}\" cannot be read", sprite.Path()));
      pixels.reset();
    }
  }
  // Read from the sprite's own picture, not from the whole page of the atlas that it shares with others.
  return !pixels || BilinearAlpha(*pixels, u, v) <= 0;
}

}  // namespace tovik
