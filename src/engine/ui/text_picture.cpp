#include "engine/ui/text_picture.h"

#include <deque>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace tovik {
namespace {

constexpr float kMinScale = 0.05f;
/// Paintings kept for other texts of the same layout, as a window that opens again has.
constexpr size_t kRecentPaintings = 256;

struct Painting {
  std::weak_ptr<const TextLayout> layout;
  Color color;
  float scale;
  Sprite sprite;
  Rect area;
};

std::deque<Painting>& RecentPaintings() {
  static auto& recent = *new std::deque<Painting>;
  return recent;
}

/// Starts painting `layout` among the list's work, or takes a recent painting of it.
const Painting& Paint(DrawList& list, const std::shared_ptr<const TextLayout>& layout, Color color, float scale) {
  std::deque<Painting>& recent = RecentPaintings();
  for (const Painting& painting : recent) {
    if (painting.color == color && painting.scale == scale && painting.layout.lock() == layout) return painting;
  }
  if (recent.size() >= kRecentPaintings) recent.pop_front();
  const TextLayout::Frame frame = layout->FrameOfPainting(scale);
  Sprite sprite = Sprite::Painted(frame.width, frame.height, list.Work(), layout->Painter(scale, color),
                                  layout->StripsOfPainting(scale));
  recent.push_back({layout, color, scale, std::move(sprite), frame.area});
  return recent.back();
}

bool IsAbout(float a, float b) { return std::abs(a - b) <= 0.002f * b; }

}  // namespace

void UnloadUnusedAssets() {
  std::erase_if(RecentPaintings(), [](const Painting& painting) { return painting.layout.expired(); });
  Texture::FreeDropped();
}

void TextPicture::Draw(DrawList& list, const std::shared_ptr<const TextLayout>& layout, Color color, Affine transform) {
  const float across = transform.xAxis.Xy().Length(), up = transform.yAxis.Xy().Length();
  const float wanted = std::max(across, up) * list.PixelsPerWorldUnit();
  if (wanted < kMinScale) return;

  const float scale = ChooseScale(list, wanted);
  if (layout != painted || color != paintedColor || scale != paintedScale) {
    // A text out of sight, such as on a page not yet turned to, is painted when it comes into view.
    if (!list.Shows(transform, layout->FrameOfPainting(scale).area)) return;
    const Painting& painting = Paint(list, layout, color, scale);
    sprite = painting.sprite;
    area = painting.area;
    painted = layout;
    paintedColor = color;
    paintedScale = scale;
  }

  // Snapping makes resting text crisp, but would make slowly moving text jitter.
  const bool rests = std::exchange(lastOrigin, transform.origin.Xy()) == transform.origin.Xy() || list.IsStill();
  if (rests && IsAbout(wanted, scale) && transform.xAxis.y == 0) {
    const Vec2 corner = transform.Point(area.min).Xy();
    transform.origin += list.SnapToPixel(corner) - corner;
  }
  list.Quad(sprite, transform, area);
}

float TextPicture::ChooseScale(const DrawList& list, float wanted) {
  const bool rests = std::exchange(lastScale, wanted) == wanted || list.IsStill();
  if (IsAbout(wanted, paintedScale)) return paintedScale;
  if (rests) return wanted;
  if (wanted < 1.5f * paintedScale) return paintedScale;
  // Something that is growing is most likely on its way to its natural size.
  return std::max(wanted, list.PixelsPerWorldUnit() * Camera::View().Size().y / Screen::Height());
}

}  // namespace tovik
