#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "engine/core/workers.h"
#include "engine/render/draw_order.h"
#include "engine/render/sprite.h"

namespace tovik {

/// A corner of a shape.
struct Vertex {
  /// In world units.
  Vec2 position;
  /// In fractions of the sprite, from its lower left corner.
  Vec2 uv;
  Color color;
};

/// The triangles of one frame, in batches that share a texture. It knows nothing of the graphics device. Drawables add
/// their shapes in `Drawable::Draw`; an empty sprite stands for plain colour.
class DrawList {
 public:
  /// Laid out as the device wants it.
  struct Point {
    Vec2 pixel;
    std::array<uint8_t, 4> color;
    /// In the texture's pixels.
    Vec2 texel;
  };
  struct Batch {
    /// Null for plain colour.
    Texture* texture = nullptr;
    bool grey = false, additive = false;
    /// The indices count from `firstPoint`.
    size_t firstPoint = 0, pointCount = 0, firstIndex = 0, indexCount = 0;
  };

  /// A convex shape.
  void Polygon(const Sprite& sprite, std::span<const Vertex> corners);
  class ShapeWriter;
  /// Whether a `ShapeWriter` may add the drawable's shapes: nothing cuts them, shines on them or makes them brighter
  /// than their colours.
  bool TakesPlainShapes() const;
  /// The part `uv` of the sprite on the rectangle `area`, which `transform` takes into the world.
  void Quad(const Sprite& sprite, const Affine& transform, Rect area, Color color = {}, Rect uv = {{0, 0}, {1, 1}});
  /// Whether some of `area`, as `transform` takes it into the world, would be seen: inside the view and the masks.
  bool Shows(const Affine& transform, Rect area) const;
  /// The whole sprite on `area`, nine-sliced if it has slices. `unit` is the length of a design unit there.
  void Sliced(const Sprite& sprite, const Affine& transform, Rect area, float unit = 1);

  /// Cuts the drawable's further shapes along a line, until `EndCuts`.
  void Cut(HalfPlane keep) { cuts.push_back(keep); }
  void CutTo(const Affine& transform, Rect area);
  void EndCuts() { cuts.resize(maskCuts); }
  /// Replaces the drawable's colour for its further shapes.
  void SetTint(Color color);

  float PixelsPerWorldUnit() const { return scale; }
  /// The nearest corner of a pixel.
  Vec2 SnapToPixel(Vec2 worldPoint) const;
  /// A single picture rather than one frame of many, so nothing may be put off until the next.
  bool IsStill() const { return still; }
  /// For pictures that drawables make while they are added; `Build` returns once they are made.
  WorkGroup& Work() { return work; }

  /// Starts anew with the scene as the camera sees it in a viewport of that many pixels.
  void Build(Vec2 viewportPixels, bool isStill);
  const std::vector<Batch>& Batches() const { return batches; }
  /// Decodes the new pictures that the batches draw, side by side.
  void DecodeNewPictures() const;
  std::span<Point> Points() { return {points.data(), pointCount}; }
  std::span<const int> Indices() const { return {indices.data(), indexCount}; }

 private:
  void Add(const DrawOrder::Entry& entry);
  void AddShine(const Drawable& drawable);
  void Emit(const Sprite& sprite, std::span<const Vertex> corners, bool asAdditive, Color factor);
  /// Room for the points of a shape of so many corners, and for its triangles.
  Point* Reserve(size_t count) {
    const size_t newIndices = 3 * (count - 2);
    if (indices.size() < indexCount + newIndices) indices.resize(std::max(2 * indices.size(), indexCount + newIndices));
    if (points.size() < pointCount + count) points.resize(std::max(2 * points.size(), pointCount + count));
    return points.data() + pointCount;
  }
  /// The points of a new convex shape of so many corners, at the end of a batch of that texture, and its triangles;
  /// `Reserve` made room for them. Here, since the solids add thousands a frame.
  Point* AddShape(Texture* texture, bool asAdditive, size_t count) {
    if (batches.empty() || batches.back().texture != texture || batches.back().additive != asAdditive ||
        batches.back().grey != grey) {
      StartBatch(texture, asAdditive);
    }
    Batch& batch = batches.back();
    const size_t newIndices = 3 * (count - 2);
    // A fan from the first corner.
    const int first = static_cast<int>(batch.pointCount);
    int* index = indices.data() + indexCount;
    for (int corner = first + 2; corner < first + static_cast<int>(count); ++corner, index += 3) {
      index[0] = first;
      index[1] = corner - 1;
      index[2] = corner;
    }
    Point* const added = points.data() + pointCount;
    batch.pointCount += count;
    batch.indexCount += newIndices;
    pointCount += count;
    indexCount += newIndices;
    return added;
  }
  void StartBatch(Texture* texture, bool asAdditive);
  Vec2 ToPixel(Vec2 world) const { return PixelOf(world, {view.min.x, view.max.y}, scale); }
  /// `viewCorner` is the view's upper left corner.
  static Vec2 PixelOf(Vec2 world, Vec2 viewCorner, float scale) {
    return {(world.x - viewCorner.x) * scale, (viewCorner.y - world.y) * scale};
  }
  /// `texelCorner` and `texels` are the sprite's corner and size in its texture.
  static Point PointOf(Vec2 world, Vec2 viewCorner, float scale, std::array<uint8_t, 4> color, Vec2 texelCorner,
                       Vec2 texels, Vec2 uv) {
    // An edge exactly through the middle of a row of pixels would take that row in a window but not in a screenshot.
    constexpr Vec2 kTieBreak{0, 1.0 / 64};
    return {PixelOf(world, viewCorner, scale) + kTieBreak, color, texelCorner + texels.Scaled({uv.x, 1 - uv.y})};
  }
  static std::array<uint8_t, 4> BytesOf(Color color);

  struct Shape {
    Sprite sprite;
    std::vector<Vertex> corners;
  };

  DrawOrder order;
  /// Most frames paint a text or two at most.
  WorkGroup work{2};
  std::vector<Batch> batches;
  /// They keep their size from frame to frame, since growing them would fill them with zeros first; how much of them
  /// the frame has is counted apart.
  std::vector<Point> points;
  std::vector<int> indices;
  size_t pointCount = 0, indexCount = 0;
  Rect view;
  float scale = 1;
  bool still = false;

  // Of the drawable that is being added.
  Color tint;
  float groupAlpha = 1;
  bool grey = false, additive = false, shining = false;
  std::vector<HalfPlane> cuts;
  size_t maskCuts = 0;
  std::vector<Shape> shapesUnderShine;
  std::vector<Vertex> clipped, scratch;
};

/// Adds convex shapes of one colour each to a drawable's part of the list, corner by corner, as `Polygon` would with
/// less work for each; for a drawable with many, where the list `TakesPlainShapes`.
class DrawList::ShapeWriter {
 public:
  explicit ShapeWriter(DrawList& list)
      : list(list), view(list.view), viewCorner(list.view.min.x, list.view.max.y), scale(list.scale), tint(list.tint) {}

  /// A colour as the list keeps it, tinted as the drawable is.
  std::array<uint8_t, 4> Shade(Color color) const { return BytesOf(color * tint); }
  /// The same, quicker for a colour as the last.
  std::array<uint8_t, 4> ShadeAgain(Color color) {
    if (!converted || std::memcmp(&convertedColor, &color, sizeof(Color)) != 0) {
      bytes = Shade(color);
      convertedColor = color;
      converted = true;
    }
    return bytes;
  }
  const Color& Tint() const { return tint; }

  /// Adds a shape of `count` corners, at least three, in a colour that `Shade` gave, if any of it is on the screen.
  /// `corners(add)` calls `add(position, uv)` with each in turn, or returns false, and then none is added.
  template <class Corners>
  bool Add(const Sprite& sprite, std::array<uint8_t, 4> shade, size_t count, Corners&& corners) {
    const Sprite::Data& data = sprite.Get();
    // Copies, which the compiler can keep at hand, since the points might otherwise overwrite them.
    const Vec2 texelCorner = data.corner, texels = data.pixels, corner = viewCorner;
    const float pixelsPerUnit = scale;
    Point* const first = list.Reserve(count);
    Point* next = first;
    Rect bounds;
    const bool isWhole = corners([&](Vec2 position, Vec2 uv) {
      if (next == first) {
        bounds = {position, position};
      } else {
        bounds.min = {std::min(bounds.min.x, position.x), std::min(bounds.min.y, position.y)};
        bounds.max = {std::max(bounds.max.x, position.x), std::max(bounds.max.y, position.y)};
      }
      *next++ = PointOf(position, corner, pixelsPerUnit, shade, texelCorner, texels, uv);
    });
    if (isWhole && bounds.Overlaps(view)) list.AddShape(data.texture.get(), list.additive, next - first);
    return isWhole;
  }

 private:
  DrawList& list;
  const Rect view;
  const Vec2 viewCorner;
  const float scale;
  const Color tint;
  Color convertedColor;
  bool converted = false;
  std::array<uint8_t, 4> bytes{};
};

}  // namespace tovik
