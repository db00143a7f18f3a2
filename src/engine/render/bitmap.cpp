#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <libdeflate.h>
#include <png.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/shared_library.h"

namespace tovik {
namespace {

/// The picture library, opened with the first JPEG to decode: the game bakes its own art as PNG, and the library
/// brings in the decoders of many other formats.
struct ImageLibrary final : SharedLibrary {
  ImageLibrary() : SharedLibrary("libSDL2_image-2.0.so.0") {}
  void BindAll() override { Bind(LoadJPG_RW, "IMG_LoadJPG_RW"); }
  decltype(&IMG_LoadJPG_RW) LoadJPG_RW = nullptr;
};

ImageLibrary image;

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

/// Sizes `bytes` to `size` unwritten bytes, in pages of 2 MB where the system lends them for the asking: an atlas page
/// would otherwise take thousands of faults of 4 kB, which cost more than the decoding of its first frame's share.
void ResizeInLargePages(Bitmap::Bytes& bytes, size_t size) {
  constexpr size_t kLargePage = 2 << 20;
  bytes.reserve(size);
#ifdef MADV_HUGEPAGE
  // Only whole large pages inside the memory, which the allocator need not have aligned.
  const size_t before = -reinterpret_cast<uintptr_t>(bytes.data()) & (kLargePage - 1);
  if (const size_t length = (bytes.capacity() - std::min(before, bytes.capacity())) & ~(kLargePage - 1)) {
    madvise(bytes.data() + before, length, MADV_HUGEPAGE);
  }
#endif
  bytes.resize(size);
}

int64_t PngSide(std::string_view file) { return std::max(BigEndian(file, 16, 4), BigEndian(file, 20, 4)); }

/// Undoes the filter of a row of four bytes a pixel into `row`, given the row above it (zeros for the first). `row` may
/// overlap `raw` from before it, since each byte is written after the one at its place has been read.
bool Unfilter(uint8_t filter, const uint8_t* raw, uint8_t* row, const uint8_t* above, size_t length) {
  constexpr size_t kPixel = 4;
  const auto left = [&](size_t i) { return i < kPixel ? 0 : row[i - kPixel]; };
  switch (filter) {
    case 0:
      std::memmove(row, raw, length);
      return true;
    case 1:
      for (size_t i = 0; i < length; ++i) row[i] = static_cast<uint8_t>(raw[i] + left(i));
      return true;
    case 2:
      for (size_t i = 0; i < length; ++i) row[i] = static_cast<uint8_t>(raw[i] + above[i]);
      return true;
    case 3:
      for (size_t i = 0; i < length; ++i) row[i] = static_cast<uint8_t>(raw[i] + ((left(i) + above[i]) >> 1));
      return true;
    case 4:
      for (size_t i = 0; i < length; ++i) {
        const int a = left(i), b = above[i], c = i < kPixel ? 0 : above[i - kPixel];
        const int toA = std::abs(b - c), toB = std::abs(a - c), toC = std::abs(a + b - 2 * c);
        row[i] = static_cast<uint8_t>(raw[i] + (toA <= toB && toA <= toC ? a : toB <= toC ? b : c));
      }
      return true;
    default:
      return false;
  }
}

/// Fills `out` from a zlib stream. Its checksum of the inflated bytes is not compared, since the chunks' own have
/// covered every byte of the stream; computing it would cost a further pass over the whole picture.
bool Inflate(std::string_view stream, Bitmap::Bytes& out) {
  constexpr size_t kHeader = 2, kChecksum = 4;
  if (stream.size() < kHeader + kChecksum) return false;
  const unsigned header = static_cast<unsigned>(BigEndian(stream, 0, kHeader));
  // Deflate with a window of at most 32 kB, no preset dictionary, and the header's own check.
  const bool isDeflate = (header >> 8 & 0x0f) == 8 && header >> 12 <= 7 && (header & 0x20) == 0 && header % 31 == 0;
  static thread_local const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>
      decompressor(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  return isDeflate && decompressor &&
         libdeflate_deflate_decompress(decompressor.get(), stream.data() + kHeader, stream.size() - kHeader - kChecksum,
                                       out.data(), out.size(), nullptr) == LIBDEFLATE_SUCCESS;
}

/// Eight-bit colour with alpha, not interlaced, with no gamma or colour profile to apply: what the build bakes. Its
/// whole-buffer inflation is some times quicker than the streaming one, and the first frame waits for several pages.
/// None for any other file, or one that departs from the format in any way, which `DecodePng` then judges.
std::optional<Bitmap> DecodePlainPng(std::string_view file) {
  constexpr size_t kSignature = 8;
  int64_t width = 0, height = 0;
  std::vector<std::string_view> pieces;
  bool ended = false;
  for (size_t at = kSignature; !ended;) {
    if (at + 12 > file.size()) return std::nullopt;
    const auto length = static_cast<size_t>(BigEndian(file, at, 4));
    const std::string_view type = file.substr(at + 4, 4);
    if (length > file.size() - at - 12) return std::nullopt;
    const std::string_view data = file.substr(at + 8, length);
    const auto crc = static_cast<uint32_t>(BigEndian(file, at + 8 + length, 4));
    const bool isCritical = (type[0] & 0x20) == 0;
    if (isCritical && libdeflate_crc32(0, file.data() + at + 4, length + 4) != crc) return std::nullopt;
    if (type == "IHDR") {
      // Eight bits, colour with alpha, the one compression and filtering, no interlacing.
      if (at != kSignature || length != 13 || data.substr(8) != std::string_view("\x08\x06\0\0\0", 5)) {
        return std::nullopt;
      }
      width = BigEndian(data, 0, 4);
      height = BigEndian(data, 4, 4);
    } else if (type == "IDAT") {
      pieces.push_back(data);
    } else if (type == "IEND") {
      ended = true;
    } else if (isCritical || type == "gAMA" || type == "cHRM" || type == "iCCP" || type == "sBIT") {
      return std::nullopt;
    }
    at += length + 12;
  }
  if (width <= 0 || height <= 0) return std::nullopt;
  // The build writes the pixels in one chunk, which is read where it lies.
  std::string joined;
  if (pieces.size() != 1) {
    joined.reserve(file.size());
    for (const std::string_view piece : pieces) joined += piece;
  }
  const std::string_view compressed = pieces.size() == 1 ? pieces.front() : joined;

  // Inflated into the result's own memory, and unfiltered there from the front: each row moves up by one byte more
  // than the one before, so it is only ever written where it has already been read.
  const size_t rowLength = static_cast<size_t>(width) * 4, rows = static_cast<size_t>(height);
  Bitmap bitmap;
  bitmap.width = static_cast<int>(width);
  bitmap.height = static_cast<int>(height);
  ResizeInLargePages(bitmap.bytes, (rowLength + 1) * rows);
  if (!Inflate(compressed, bitmap.bytes)) return std::nullopt;
  const std::vector<uint8_t> none(rowLength);
  for (size_t y = 0; y < rows; ++y) {
    const uint8_t* raw = bitmap.bytes.data() + y * (rowLength + 1);
    uint8_t* row = bitmap.bytes.data() + y * rowLength;
    if (!Unfilter(raw[0], raw + 1, row, y > 0 ? row - rowLength : none.data(), rowLength)) return std::nullopt;
  }
  bitmap.bytes.resize(rowLength * rows);
  return bitmap;
}

/// Straight into the result: an atlas page is 16 MB, and each further copy delays the frame that first shows it.
std::optional<Bitmap> DecodePng(std::string_view file) {
  if (std::optional<Bitmap> plain = DecodePlainPng(file)) return plain;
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

  if (!image.Load()) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  const Surface surface(image.LoadJPG_RW(stream), SDL_FreeSurface);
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
