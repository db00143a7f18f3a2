/*
 * Holds an RGBA image in memory, reads and writes it as PNG, and prepares it for filtered drawing.
 * Reading goes through libpng, while ToPng builds the file itself from chunks around a zlib stream
 * made by libdeflate. Bleed and Paste change the pixels in place: the one colours clear pixels
 * near the drawing, the other copies a picture in and extends its border.
 */
#include "tools/bake/art/picture.h"

#include <libdeflate.h>
#include <png.h>

namespace tovik::bake {
namespace {

constexpr int kBleedPixels = 3;

// The highest byte goes first, as PNG demands: 258 becomes 0, 0, 1, 2.
void AppendBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xff);
}

// The length counts the data alone, but the checksum covers the type as well, hence `start` after
// the length.
void AppendChunk(std::string& out, std::string_view type, std::string_view data) {
  AppendBigEndian(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.append(type).append(data);
  AppendBigEndian(out, libdeflate_crc32(0, out.data() + start, out.size() - start));
}

void Check(int succeeded, const png_image& image) {
  if (!succeeded) throw std::runtime_error(fmt::format("error: PNG: {}", image.message));
}

}  // namespace

Picture::Picture(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

Picture Picture::FromPng(std::string_view png) {
  png_image image{.version = PNG_IMAGE_VERSION};
  Check(png_image_begin_read_from_memory(&image, png.data(), png.size()), image);
  // Set between the two calls: the first fills in the size, the second converts to this format. It
  // matches the four bytes of Pixel in order, so libpng can write straight into `pixels`.
  image.format = PNG_FORMAT_RGBA;
  Picture picture(image.width, image.height);
  Check(png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr), image);
  return picture;
}

std::string Picture::ToPng(int compressionLevel) const {
  if (width <= 0 || height <= 0) throw std::runtime_error(fmt::format("error: PNG: a picture of {}x{}", width, height));
  // Rows without a filter: on drawn art every filter makes the file larger, and undoing one costs the decoder a pass.
  const size_t rowLength = static_cast<size_t>(width) * sizeof(Pixel);
  std::string rows;
  rows.reserve((rowLength + 1) * height);
  for (int y = 0; y < height; ++y) {
    // Each row starts with a byte that names its filter, and zero means none. A picture 2 pixels
    // wide thus takes 1 + 8 bytes a row.
    rows += '\0';
    rows.append(reinterpret_cast<const char*>(pixels.data() + static_cast<size_t>(y) * width), rowLength);
  }
  const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
      libdeflate_alloc_compressor(compressionLevel), libdeflate_free_compressor);
  if (!compressor) throw std::runtime_error("error: PNG: out of memory");
  std::string compressed(libdeflate_zlib_compress_bound(compressor.get(), rows.size()), '\0');
  const size_t size =
      libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), compressed.data(), compressed.size());
  if (size == 0) throw std::runtime_error("error: PNG: cannot compress the pixels");
  compressed.resize(size);

  // Eight-bit colour with alpha, the one compression and filtering, no interlacing; the pixels in one chunk.
  std::string header;
  AppendBigEndian(header, static_cast<uint32_t>(width));
  AppendBigEndian(header, static_cast<uint32_t>(height));
  // The length is given because the literal holds zero bytes, at which a plain C string would end.
  header.append("\x08\x06\0\0\0", 5);
  std::string png("\x89PNG\r\n\x1a\n", 8);
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", compressed);
  AppendChunk(png, "IEND", "");
  return png;
}

void Picture::Bleed() {
  // Must stay above kBleedPixels, or a real distance would be taken for a pixel still without
  // colour.
  constexpr uint8_t kUncoloured = 255;
  std::vector<uint8_t> distances(pixels.size());
  std::ranges::transform(pixels, distances.begin(), [](Pixel pixel) { return pixel.alpha ? 0 : kUncoloured; });

  const auto borrowColour = [&](int x, int y, int distance) {
    for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, height - 1); ++nearY) {
      for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, width - 1); ++nearX) {
        // Only rings from earlier passes may lend. With a visible pixel at x = 0, the first pass
        // colours x = 1, but x = 2 sees a distance of 1, which is not below 1, and waits for the
        // second pass. Without this, one pass would smear the colour along the whole row.
        if (distances[nearY * width + nearX] >= distance) continue;
        At(x, y) = At(nearX, nearY);
        // The lender may be visible, but the borrowed colour must not make this pixel so.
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

// Coordinates outside the source are clamped to its nearest edge pixel. A 4 x 4 source pasted at
// (10, 10) with an extrusion of 1 fills 9 to 14 both ways. At does not check bounds, so the
// extruded border has to fit too, and the source needs at least one pixel.
void Picture::Paste(const Picture& source, int left, int top, int extrusion) {
  for (int y = -extrusion; y < source.height + extrusion; ++y) {
    for (int x = -extrusion; x < source.width + extrusion; ++x) {
      At(left + x, top + y) = source.At(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1));
    }
  }
}

}  // namespace tovik::bake
