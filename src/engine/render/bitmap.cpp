#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace tovik {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

int64_t BigEndian(std::string_view file, size_t at, size_t length) {
  int64_t value = 0;
  for (const char byte : file.substr(std::min(at, file.size()), length)) value = value << 8 | uint8_t(byte);
  return value;
}

/// The longer side that the frame header declares; 0 without one.
int64_t JpegSide(std::string_view file) {
  for (size_t at = 2; BigEndian(file, at, 1) == 0xff;) {
    const int64_t marker = BigEndian(file, at + 1, 1);
    const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (isFrame) return std::max(BigEndian(file, at + 5, 2), BigEndian(file, at + 7, 2));
    // Markers without a length have no place here, and the decoder would skip them differently.
    if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) return 0;
    at += marker == 0xff ? 1 : 2 + BigEndian(file, at + 2, 2);
  }
  return 0;
}

int64_t PngSide(std::string_view file) { return std::max(BigEndian(file, 16, 4), BigEndian(file, 20, 4)); }

/// Straight into the result: an atlas page is 16 MB, and each further copy delays the frame that first shows it.
std::optional<Bitmap> DecodePng(std::string_view file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.bytes.data(), 0, nullptr)) return std::nullopt;
  return bitmap;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view file, int maxSide) {
  using namespace std::string_view_literals;
  const bool isPng = file.starts_with("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv);
  const int64_t side = isPng ? PngSide(file) : file.starts_with("\xff\xd8") ? JpegSide(file) : 0;
  if (side <= 0 || side > maxSide) return std::nullopt;
  if (isPng) return DecodePng(file);

  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  const Surface surface(IMG_LoadJPG_RW(stream), SDL_FreeSurface);
  SDL_RWclose(stream);
  if (!surface) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;

  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < bitmap.height; ++y) {
    std::memcpy(bitmap.Pixel(0, y), static_cast<const char*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch,
                static_cast<size_t>(bitmap.width) * 4);
  }
  return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr)) {
    throw std::runtime_error("cannot write " + path.string() + ": " + image.message);
  }
}

void Bitmap::Paste(const Bitmap& other, int x, int y) {
  const int left = std::max(x, 0), right = std::min(x + other.width, width);
  for (int row = std::max(y, 0); left < right && row < std::min(y + other.height, height); ++row) {
    std::memcpy(Pixel(left, row), other.Pixel(left - x, row - y), static_cast<size_t>(right - left) * 4);
  }
}

}  // namespace tovik
