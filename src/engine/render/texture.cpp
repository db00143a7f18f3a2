/*
 * Brings pixels from an asset file or a bitmap in memory into SDL textures, made on demand, one in
 * colour and one in grey. `Decode` can do the slow part on workers beforehand; `OnDevice` then
 * uploads the result, or reads the pixels itself. Handles given up go on a shared list and are
 * destroyed in `FreeDropped`, which has to run while their renderer still exists.
 */
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include "engine/core/assets.h"
#include "engine/core/errors.h"
#include "engine/core/workers.h"

namespace tovik {
namespace {

constexpr int kMaxAssetSide = 8192;

std::vector<SDL_Texture*>& Dropped() {
  // Never deleted, so that textures destroyed at process exit can still add to it.
  static auto& dropped = *new std::vector<SDL_Texture*>;
  return dropped;
}

void MakeGrey(Bitmap& bitmap) {
  for (uint8_t *pixel = bitmap.bytes.data(), *end = pixel + bitmap.bytes.size(); pixel != end; pixel += 4) {
    // The weights add up to 256, so the shift by 8 keeps white at 255. Alpha is left as it is.
    pixel[0] = pixel[1] = pixel[2] = static_cast<uint8_t>((77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) >> 8);
  }
}

/// Keeps art smooth where it is drawn much smaller than it was baked. SDL has no mipmaps, so this goes past it. One
/// level only: a second would blend neighbours in an atlas.
void AddHalfSize(SDL_Renderer* device, SDL_Texture* texture) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(device, &info) != 0 || std::string_view(info.name) != "opengl") return;
  const auto set = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
  const auto generate = reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap"));
  if (!set || !generate || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
  set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
  // Derives the half size from the pixels already in the texture, so they must be uploaded first.
  generate(GL_TEXTURE_2D);
  set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.7f);
  set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  SDL_GL_UnbindTexture(texture);
}

}  // namespace

Texture::~Texture() {
  for (SDL_Texture* handle : handles) {
    if (handle) Dropped().push_back(handle);
  }
}

void Texture::FreeDropped() {
  for (SDL_Texture* handle : std::exchange(Dropped(), {})) SDL_DestroyTexture(handle);
}

void Texture::Forget() {
  // Only an asset can be read again; other textures have no file behind them.
  if (assetPath.empty()) return;
  for (SDL_Texture*& handle : handles) {
    if (handle) Dropped().push_back(std::exchange(handle, nullptr));
  }
  decoded.reset();
}

std::optional<Bitmap> Texture::ReadPixels() const {
  return assetPath.empty() ? bitmap : Bitmap::Decode(Assets::Read(assetPath).value_or(""), kMaxAssetSide);
}

void Texture::Decode(std::span<Texture* const> textures) {
  std::vector<Texture*> undecoded;
  for (Texture* texture : textures) {
    // A texture listed twice is taken once, or two workers would write the same `decoded`.
    if (!texture->assetPath.empty() && !texture->decoded && std::ranges::count(undecoded, texture) == 0)
      undecoded.push_back(texture);
  }
  WorkGroup::ForEach(undecoded.size(),
                     [&](size_t index) { undecoded[index]->decoded = undecoded[index]->ReadPixels(); });
}

SDL_Texture* Texture::OnDevice(SDL_Renderer* device, bool grey) {
  SDL_Texture*& handle = handles[grey];
  if (!handle && !failed && !(handle = Upload(device, grey))) {
    // Stops further attempts in colour and in grey, so a broken picture is recorded once and not
    // at each draw.
    failed = true;
    Errors::Record("cannot load the texture \"" + assetPath + "\"");
  }
  return handle;
}

SDL_Texture* Texture::Upload(SDL_Renderer* device, bool grey) {
  // Takes the decoded pixels away, so the second variant of an asset decodes the file again.
  std::optional<Bitmap> pixels = decoded ? std::exchange(decoded, std::nullopt) : ReadPixels();
  if (!pixels) return nullptr;
  if (grey) MakeGrey(*pixels);
  size = Vec2(pixels->width, pixels->height);

  SDL_Texture* handle =
      SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels->width, pixels->height);
  if (!handle) return nullptr;
  SDL_UpdateTexture(handle, nullptr, pixels->bytes.data(), pixels->width * 4);
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  if (!assetPath.empty()) AddHalfSize(device, handle);
  return handle;
}

}  // namespace tovik
