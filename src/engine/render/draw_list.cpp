/*
 * Turns the visible drawables into batches of points for the device. `Build` fixes the view and
 * scale, then hands each entry of the draw order to `Add`, which sets the tint, blending and cuts
 * under which the drawable emits its shapes. Quads and nine-slices end in `Polygon`, which drops
 * or clips them in world units before `Emit` converts them. This state lives in members that the
 * next drawable overwrites, so shapes must be drawn from within `Add`.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/texture.h"

namespace tovik {
namespace {

/// How far the shine leans, as width per height.
constexpr float kShineSlant = 0.4f;

/// Rounds halves up, as `std::lround` does, but without a call into the library: a float and a half add up exactly
/// as doubles.
uint8_t ToByte(float channel) {
  const float scaled = channel * 255;
  // Negated so that NaN gives 0 as well. A channel of 0.5 scales to 127.5 and becomes 128.
  if (!(scaled > 0)) return 0;
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): scaled is positive here, so cutting after adding a half rounds it.
  return scaled >= 255 ? 255 : static_cast<uint8_t>(static_cast<double>(scaled) + 0.5);
}

/// Whether any of the polygon is on the screen.
template <class Corner>
bool Touches(std::span<const Corner> corners, const Rect& view) {
  // Only the bounding box is compared, so a slanted polygon may pass though none of it shows. The
  // corners must not be empty.
  Rect bounds{corners[0].position, corners[0].position};
  for (const Corner& corner : corners.subspan(1)) {
    bounds.min = {std::min(bounds.min.x, corner.position.x), std::min(bounds.min.y, corner.position.y)};
    bounds.max = {std::max(bounds.max.x, corner.position.x), std::max(bounds.max.y, corner.position.y)};
  }
  return bounds.Overlaps(view);
}

// Walks the edges, beginning with the one that closes the polygon, keeps the corners at depth 0 or
// more and adds a point wherever an edge crosses the line. An empty polygon leaves at the first
// test, which holds for no corners, so `back()` is never called on it.
void CutPolygon(std::vector<Vertex>& corners, const HalfPlane& keep, std::vector<Vertex>& scratch) {
  if (std::ranges::all_of(corners, [&](const Vertex& corner) { return keep.Depth(corner.position) >= 0; })) return;
  scratch.clear();
  const Vertex* from = &corners.back();
  for (const Vertex& to : corners) {
    const float before = keep.Depth(from->position), after = keep.Depth(to.position);
    if ((before < 0) != (after < 0)) {
      // Depths of 3 and -1 give 0.75 of the way. The signs differ here, so the divisor is never
      // zero.
      const float t = before / (before - after);
      scratch.push_back(
          {Lerp(from->position, to.position, t), Lerp(from->uv, to.uv, t), Lerp(from->color, to.color, t)});
    }
    if (after >= 0) scratch.push_back(to);
    from = &to;
  }
  corners.swap(scratch);
}

/// Where the three bands of a nine-slice begin and end along one axis.
struct Bands {
  std::array<float, 4> place, uv;
};

// For an axis from 0 to 200, borders of 20 and 30, a sprite length of 100 and a unit of 1, the
// places are 0, 20, 170, 200 and the uv 0, 0.2, 0.7, 1.
Bands SliceAxis(float min, float max, float low, float high, float spriteLength, float unit) {
  return {{min, min + low * unit, max - high * unit, max}, {0, low / spriteLength, 1 - high / spriteLength, 1}};
}

}  // namespace

// Works from the batches, so it has to follow `Build`.
void DrawList::DecodeNewPictures() const {
  std::vector<Texture*> fresh;
  for (const Batch& batch : batches) {
    if (batch.texture && batch.texture->IsNew(batch.grey)) fresh.push_back(batch.texture);
  }
  Texture::Decode(fresh);
}

void DrawList::Build(Vec2 viewportPixels, bool isStill) {
  batches.clear();
  pointCount = indexCount = 0;
  view = Camera::View();
  // Pixels per world unit: 1600 pixels over a view 16 units high give 100.
  scale = viewportPixels.y / view.Size().y;
  still = isStill;
  order.Collect(DrawOrder::Include::Visible);
  for (size_t i = 0; i < order.Count(); ++i) Guarded("drawing", [&] { Add(order[i]); });
  Guarded("drawing", [&] { work.Wait(); });
}

void DrawList::Add(const DrawOrder::Entry& entry) {
  const Drawable& drawable = *entry.drawable;
  groupAlpha = entry.alpha;
  grey = drawable.grey;
  // Reads `groupAlpha` and `grey`, which must therefore be set first.
  SetTint(drawable.color);
  if (tint.a <= 0) return;
  additive = drawable.additive;
  // With a period of 5 and a sweep of 1, the shine runs during the first second of every five.
  shining = drawable.shine.period > 0 && std::fmod(Clock::Time(), drawable.shine.period) < drawable.shine.sweepSeconds;
  const std::span<const HalfPlane> masks = order.Cuts(entry);
  cuts.assign(masks.begin(), masks.end());
  // Marks where the masks' cuts end, since `CutTo` appends its own behind them.
  maskCuts = cuts.size();
  drawable.Draw(*this);
  if (shining) AddShine(drawable);
}

void DrawList::SetTint(Color color) {
  // The weights add up to 1, so white stays white, while pure green becomes a grey of 0.59.
  if (grey) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  tint = color.WithAlpha(color.a * groupAlpha);
}

void DrawList::CutTo(const Affine& transform, Rect area) { HalfPlane::AddInsideOf(transform, area, 0, cuts); }

Vec2 DrawList::SnapToPixel(Vec2 worldPoint) const {
  const Vec2 pixel = ToPixel(worldPoint);
  // Pixel rows count downwards from the top of the view, hence the subtraction from `max.y`.
  return {view.min.x + std::round(pixel.x) / scale, view.max.y - std::round(pixel.y) / scale};
}

void DrawList::Quad(const Sprite& sprite, const Affine& transform, Rect area, Color color, Rect uv) {
  const Vec2 xAxis = transform.xAxis.Xy(), yAxis = transform.yAxis.Xy(), origin = transform.origin.Xy();
  // Each corner is computed on its own so that quads which share one leave no crack.
  const Vec2 left = origin + xAxis * area.min.x, right = origin + xAxis * area.max.x;
  const Vec2 down = yAxis * area.min.y, up = yAxis * area.max.y;
  const Vertex corners[] = {{left + down, uv.min, color},
                            {right + down, {uv.max.x, uv.min.y}, color},
                            {right + up, uv.max, color},
                            {left + up, {uv.min.x, uv.max.y}, color}};
  Polygon(sprite, corners);
}

bool DrawList::Shows(const Affine& transform, Rect area) const {
  const Vec2 xAxis = transform.xAxis.Xy(), yAxis = transform.yAxis.Xy(), origin = transform.origin.Xy();
  const Vec2 left = origin + xAxis * area.min.x, right = origin + xAxis * area.max.x;
  const Vec2 down = yAxis * area.min.y, up = yAxis * area.max.y;
  const Vertex corners[] = {{left + down}, {right + down}, {right + up}, {left + up}};
  if (!Touches<Vertex>(corners, view)) return false;
  // Hidden only if a single cut has all four corners outside. An area that several cuts remove
  // between them still counts as shown, and `Polygon` drops it later.
  return std::ranges::none_of(cuts, [&](const HalfPlane& keep) {
    return std::ranges::all_of(corners, [&](const Vertex& corner) { return keep.Depth(corner.position) < 0; });
  });
}

void DrawList::Sliced(const Sprite& sprite, const Affine& transform, Rect area, float unit) {
  if (!sprite.HasSlices()) return Quad(sprite, transform, area);
  const Sprite::Borders& edges = sprite.Slices();
  const Vec2 size = area.Size();
  if (size.x <= 0 || size.y <= 0) return;
  // Corners keep their shape: when they do not fit one way they shrink both ways.
  if (const float fixed = edges.left + edges.right; fixed > 0) unit = std::min(unit, size.x / fixed);
  if (const float fixed = edges.top + edges.bottom; fixed > 0) unit = std::min(unit, size.y / fixed);
  const Bands x = SliceAxis(area.min.x, area.max.x, edges.left, edges.right, sprite.Size().x, unit);
  const Bands y = SliceAxis(area.min.y, area.max.y, edges.bottom, edges.top, sprite.Size().y, unit);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const Rect part{{x.place[column], y.place[row]}, {x.place[column + 1], y.place[row + 1]}};
      // A band is empty where a border is 0 or where the borders use up the area: two borders of
      // 30 in a width of 40 bring the unit down to 2/3, so each takes 20.
      if (part.Size().x <= 0 || part.Size().y <= 0) continue;
      Quad(sprite, transform, part, {}, {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}});
    }
  }
}

void DrawList::Polygon(const Sprite& sprite, std::span<const Vertex> corners) {
  if (corners.size() < 3 || !Touches(corners, view)) return;
  if (!cuts.empty()) {
    clipped.assign(corners.begin(), corners.end());
    for (const HalfPlane& keep : cuts) CutPolygon(clipped, keep, scratch);
    if (clipped.size() < 3) return;
    // The span now points into `clipped`, which the next polygon overwrites; whatever must last
    // longer has to be copied, as for the shine below.
    corners = clipped;
  }
  // With white corners, a tint of (1.5, 0.8, 1) is capped to (1, 0.8, 1) in this pass; the second
  // adds (0.5, 0, 0), its -0.2 being cut to 0 by `ToByte`.
  Emit(sprite, corners, additive, tint);
  // The device cannot multiply by more than 1, so the rest is added on top.
  if (std::max({tint.r, tint.g, tint.b}) > 1) Emit(sprite, corners, true, tint - Color{1, 1, 1, 0});
  // Stored after clipping, so the shine stays within the same masks.
  if (shining) shapesUnderShine.push_back({sprite, {corners.begin(), corners.end()}});
}

// Lays a slanted band of light over the shapes that `Polygon` collected. Depth along the slanted
// normal serves as the coordinate in which the band moves, measured over all shapes together so
// that one band crosses the whole drawable.
void DrawList::AddShine(const Drawable& drawable) {
  const Shine& shine = drawable.shine;
  const HalfPlane along{{1, -kShineSlant}};
  float first = std::numeric_limits<float>::max(), last = -first;
  for (const Shape& shape : shapesUnderShine) {
    for (const Vertex& corner : shape.corners) {
      first = std::min(first, along.Depth(corner.position));
      last = std::max(last, along.Depth(corner.position));
    }
  }
  // Half the band's width. For shapes spanning 0 to 10 and a width of 0.2 it is 1, and the middle
  // travels from -1 to 11, so the band starts and ends just clear of them.
  const float reach = (last - first) * shine.width / 2;
  const auto progress = static_cast<float>(std::fmod(Clock::Time(), shine.period) / shine.sweepSeconds);
  const float middle = Lerp(first - reach, last + reach, progress);

  for (const Shape& shape : shapesUnderShine) {
    // The halves are cut separately because alpha is interpolated between corners: it can fall
    // evenly from the middle to an edge, but could not peak inside one polygon.
    for (const float side : {-1.f, 1.f}) {
      const HalfPlane fromMiddle{along.normal * side, -middle * side};
      clipped = shape.corners;
      CutPolygon(clipped, fromMiddle, scratch);
      // The same line turned round and moved by `reach`: its depth is `reach` minus the distance
      // from the middle, which removes what lies beyond the band's edge.
      CutPolygon(clipped, {-fromMiddle.normal, reach - fromMiddle.offset}, scratch);
      for (Vertex& corner : clipped) corner.color.a *= 1 - fromMiddle.Depth(corner.position) / reach;
      if (clipped.size() >= 3 && reach > 0) Emit(shape.sprite, clipped, true, shine.color * Color{1, 1, 1, tint.a});
    }
  }
  shapesUnderShine.clear();
}

// True when `Polygon` would do no more than test against the view and emit once: nothing to clip,
// no copy for the shine, no second pass for a tint above 1.
bool DrawList::TakesPlainShapes() const { return cuts.empty() && !shining && std::max({tint.r, tint.g, tint.b}) <= 1; }

std::array<uint8_t, 4> DrawList::BytesOf(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void DrawList::StartBatch(Texture* texture, bool asAdditive) {
  batches.push_back({texture, grey, asAdditive, pointCount, 0, indexCount, 0});
}

void DrawList::Emit(const Sprite& sprite, std::span<const Vertex> corners, bool asAdditive, Color factor) {
  const Sprite::Data& data = sprite.Get();
  Reserve(corners.size());
  Point* point = AddShape(data.texture.get(), asAdditive, corners.size());
  // Copies, which the compiler can keep at hand, since the points might otherwise overwrite them.
  const Vec2 texelCorner = data.corner, texels = data.pixels, viewCorner(view.min.x, view.max.y);
  const float pixelsPerUnit = scale;
  // The corner colour converted last; a quad of one colour is converted once instead of four
  // times.
  const Color* converted = nullptr;
  std::array<uint8_t, 4> bytes{};
  for (const Vertex& corner : corners) {
    // By their bits, which is quicker, and tells no equal colours apart but zero and minus zero, which give the same.
    if (!converted || std::memcmp(converted, &corner.color, sizeof(Color)) != 0) {
      bytes = BytesOf(corner.color * factor);
      converted = &corner.color;
    }
    *point++ = PointOf(corner.position, viewCorner, pixelsPerUnit, bytes, texelCorner, texels, corner.uv);
  }
}

}  // namespace tovik
