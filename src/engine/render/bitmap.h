#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace tovik {

/// Pixels in memory: rows from the top, four bytes (red, green, blue, straight alpha) each.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), bytes(static_cast<size_t>(width) * height * 4) {}

  /// Reads a PNG or a JPEG. None for anything else, and for one with a side above `maxSide`, which is never decoded.
  static std::optional<Bitmap> Decode(std::string_view file, int maxSide);
  /// Favours speed over size. Throws on failure.
  void SavePng(const std::filesystem::path& path) const;

  uint8_t* Pixel(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* Pixel(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
  /// Copies `other` with its top left corner at (x, y). What falls outside is left out.
  void Paste(const Bitmap& other, int x, int y);

  int width = 0, height = 0;
  std::vector<uint8_t> bytes;
};

}  // namespace tovik
