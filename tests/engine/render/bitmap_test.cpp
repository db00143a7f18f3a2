#include <png.h>

#include "engine/core/assets.h"
#include "engine/render/bitmap.h"

namespace tovik {
namespace {

constexpr int kMaxSide = 4096;

/// Noise with every alpha, so that each filter has work to undo.
Bitmap Noise(int width, int height) {
  Bitmap bitmap(width, height);
  Rng random;
  for (uint8_t& byte : bitmap.bytes) byte = static_cast<uint8_t>(random.Int(256));
  return bitmap;
}

/// A PNG of eight-bit colour with alpha, with the rows filtered as `filters` allows, and a gamma if one is given.
std::string Encode(const Bitmap& bitmap, int filters, double gamma = 0) {
  std::string file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &file,
      [](png_structp png, png_bytep data, size_t length) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
      },
      nullptr);
  png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
  if (gamma > 0) png_set_gAMA(png, info, gamma);
  png_write_info(png, info);
  for (int y = 0; y < bitmap.height; ++y) png_write_row(png, bitmap.Pixel(0, y));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return file;
}

/// What the reference decoder reads, as eight-bit colour with alpha.
Bitmap::Bytes ReadByLibrary(std::string_view file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  EXPECT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size()));
  image.format = PNG_FORMAT_RGBA;
  Bitmap::Bytes bytes(PNG_IMAGE_SIZE(image));
  EXPECT_TRUE(png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr));
  return bytes;
}

TEST(Bitmap, EachRowFilterIsUndoneExactly) {
  const Bitmap noise = Noise(37, 23);
  for (const int filters :
       {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH, PNG_ALL_FILTERS}) {
    SCOPED_TRACE(filters);
    const std::optional<Bitmap> decoded = Bitmap::Decode(Encode(noise, filters), kMaxSide);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 37);
    EXPECT_EQ(decoded->height, 23);
    EXPECT_EQ(decoded->bytes, noise.bytes);
  }
}

TEST(Bitmap, PicturesReadAsTheReferenceDecoderReadsThem) {
  std::vector<std::string> files{Encode(Noise(16, 9), PNG_ALL_FILTERS, 0.8)};
  for (const std::string& path : Assets::List("")) {
    if (path.ends_with(".png")) files.push_back(Assets::Read(path).value());
  }
  ASSERT_GT(files.size(), 10u);
  for (const std::string& file : files) {
    const std::optional<Bitmap> decoded = Bitmap::Decode(file, kMaxSide);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->bytes, ReadByLibrary(file));
  }
}

TEST(Bitmap, ADamagedPictureIsRefused) {
  std::string file = Encode(Noise(20, 20), PNG_ALL_FILTERS);
  // A byte of the pixels, which only the chunk's checksum notices.
  file[file.size() - 30] ^= 0x10;
  EXPECT_FALSE(Bitmap::Decode(file, kMaxSide));
}

}  // namespace
}  // namespace tovik
