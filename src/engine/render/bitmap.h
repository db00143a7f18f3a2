#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tovik {

/// Leaves the bytes that a resize adds as they are, for memory that is written whole at once: zeroing a decoded
/// picture's 16 MB first costs a pass over all of it.
template <typename T>
struct UnzeroedAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UnzeroedAllocator<U>;
  };
  template <typename U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Arguments>
  void construct(U* at, Arguments&&... arguments) {
    std::construct_at(at, std::forward<Arguments>(arguments)...);
  }
};

/// Pixels in memory: rows from the top, four bytes (red, green, blue, straight alpha) each.
struct Bitmap {
  using Bytes = std::vector<uint8_t, UnzeroedAllocator<uint8_t>>;

  Bitmap() = default;
  /// Transparent black.
  Bitmap(int width, int height) : width(width), height(height), bytes(static_cast<size_t>(width) * height * 4, 0) {}

  /// Reads a PNG or a JPEG. None for anything else, and for one with a side above `maxSide`, which is never decoded.
  static std::optional<Bitmap> Decode(std::string_view file, int maxSide);
  /// Favours speed over size. Throws on failure.
  void SavePng(const std::filesystem::path& path) const;

  uint8_t* Pixel(int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* Pixel(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
  /// Copies `other` with its top left corner at (x, y). What falls outside is left out.
  void Paste(const Bitmap& other, int x, int y);

  int width = 0, height = 0;
  /// What a resize adds is left unwritten.
  Bytes bytes;
};

}  // namespace tovik
