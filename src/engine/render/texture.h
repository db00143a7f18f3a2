#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tovik {

/// The pixels behind sprites. They reach the graphics device when they are first drawn. Internal to the engine.
class Texture {
 public:
  explicit Texture(std::string assetPath) : assetPath(std::move(assetPath)) {}
  explicit Texture(Bitmap bitmap) : bitmap(std::move(bitmap)) {}
  Texture(const Texture&) = delete;
  ~Texture();

  std::optional<Bitmap> ReadPixels() const;
  /// Before it is first on the device.
  void SetPixels(Bitmap pixels) { bitmap = std::move(pixels); }
  /// Whether the next `OnDevice` would have to make it.
  bool IsNew(bool grey) const { return !handles[grey] && !failed; }
  /// Decodes the pictures of those asset textures that are new, side by side, so that putting each on the device
  /// later only hands its pixels over.
  static void Decode(std::span<Texture* const> textures);
  /// Null, and a recorded error, when it cannot be loaded.
  SDL_Texture* OnDevice(SDL_Renderer* device, bool grey);
  /// Known once it is on the device.
  Vec2 Size() const { return size; }

  /// Frees what dropped textures left on the device, which they cannot do themselves while the process is ending.
  static void FreeDropped();
  /// Lets go of the pixels of an asset, on the device and off it; it is loaded again when it is next drawn.
  void Forget();

 private:
  SDL_Texture* Upload(SDL_Renderer* device, bool grey);

  std::string assetPath;
  Bitmap bitmap;
  /// Of an asset, until it reaches the device.
  std::optional<Bitmap> decoded;
  Vec2 size;
  /// In colour, and in grey.
  std::array<SDL_Texture*, 2> handles{};
  bool failed = false;
};

}  // namespace tovik
