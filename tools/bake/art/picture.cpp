#include "tools/bake/art/picture.h"

#include <png.h>

namespace tovik::bake {
namespace {

constexpr int kBleedPixels = 3;

void Check(int succeeded, const png_image& image) {
  if (!succeeded) throw std::runtime_error(fmt::format("error: PNG: {}", image.message));
}

}  // namespace

Picture::Picture(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

Picture Picture::FromPng(std::string_view png) {
  png_image image{.version = PNG_IMAGE_VERSION};
  Check(png_image_begin_read_from_memory(&image, png.data(), png.size()), image);
  image.format = PNG_FORMAT_RGBA;
  Picture picture(image.width, image.height);
  Check(png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr), image);
  return picture;
}

std::string Picture::ToPng() const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string png(size, '\0');
  Check(png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr), image);
  png.resize(size);
  return png;
}

void Picture::Bleed() {
  constexpr uint8_t kUncoloured = 255;
  std::vector<uint8_t> distances(pixels.size());
  std::ranges::transform(pixels, distances.begin(), [](Pixel pixel) { return pixel.alpha ? 0 : kUncoloured; });

  const auto borrowColour = [&](int x, int y, int distance) {
    for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, height - 1); ++nearY) {
      for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, width - 1); ++nearX) {
        if (distances[nearY * width + nearX] >= distance) continue;
        At(x, y) = At(nearX, nearY);
        At(x, y).alpha = 0;
        distances[y * width + x] = distance;
        return;
      }
    }
  };
  for (int distance = 1; distance <= kBleedPixels; ++distance) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (distances[y * width + x] == kUncoloured) borrowColour(x, y, distance);
      }
    }
  }
}

void Picture::Paste(const Picture& source, int left, int top, int extrusion) {
  for (int y = -extrusion; y < source.height + extrusion; ++y) {
    for (int x = -extrusion; x < source.width + extrusion; ++x) {
      At(left + x, top + y) = source.At(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1));
    }
  }
}

}  // namespace tovik::bake
