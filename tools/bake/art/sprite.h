#pragma once

#include <array>
#include <cmath>

#include "tools/bake/files.h"

namespace tovik::bake {

/// One drawing, cut out of its sheet. Sizes are in design units.
struct Sprite {
  std::string name;
  std::vector<std::string> aliases;
  Place place;
  /// A whole SVG document that holds the drawing and only the definitions it uses.
  std::string svg;
  float width = 0;
  float height = 0;
  float scale = 1.5f;
  std::array<float, 4> slice = {};
  std::array<float, 2> pivot = {0.5f, 0.5f};

  int PixelWidth() const { return static_cast<int>(std::ceil(width * scale)); }
  int PixelHeight() const { return static_cast<int>(std::ceil(height * scale)); }
};

}  // namespace tovik::bake
