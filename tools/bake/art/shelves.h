#pragma once

#include <algorithm>

namespace tovik::bake {

/// Places rectangles left to right, in rows of a limited width.
class Shelves {
 public:
  struct Corner {
    int x = 0;
    int y = 0;
  };

  explicit Shelves(int maxWidth) : maxWidth(maxWidth) {}

  /// Where a rectangle of this width would go.
  Corner Next(int width) const { return free.x + width <= maxWidth ? free : Corner{0, usedHeight}; }

  Corner Add(int width, int height) {
    const Corner corner = Next(width);
    free = {corner.x + width, corner.y};
    usedWidth = std::max(usedWidth, free.x);
    usedHeight = std::max(usedHeight, corner.y + height);
    return corner;
  }

  int Width() const { return usedWidth; }
  int Height() const { return usedHeight; }

 private:
  int maxWidth;
  Corner free;
  int usedWidth = 0;
  int usedHeight = 0;
};

}  // namespace tovik::bake
