#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tovik::bake {

/// Pixels with straight alpha, top row first.
class Picture {
 public:
  static constexpr int kQuickest = 1;
  /// Of the levels, the one whose files inflate in the fewest steps; higher ones find more and shorter matches.
  static constexpr int kQuickestToRead = 9;

  struct Pixel {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;
  };

  Picture(int width, int height);
  static Picture FromPng(std::string_view png);
  /// Compression from libdeflate's quickest, 1, to its smallest, 12.
  std::string ToPng(int compressionLevel = kQuickest) const;

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

  /// Gives the clear pixels near the drawing its colour, so that filtering shows no dark fringe.
  void Bleed();
  /// Copies `source` to (`left`, `top`) and repeats its edge `extrusion` pixels outwards. It must fit.
  void Paste(const Picture& source, int left, int top, int extrusion);

 private:
  int width;
  int height;
  std::vector<Pixel> pixels;
};

}  // namespace tovik::bake
