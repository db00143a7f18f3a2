/*
 * Turns the scene into SDL draw calls, either for the window or for a bitmap. Both ways run
 * through `DrawScene`, which rebuilds the shared `list`, paints the bars and the background, and
 * then submits the batches in their order, so later ones land on top. One instance serves the
 * process: `Open` makes it on a given window, and `Get` makes it on a hidden one if there is none
 * yet.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace tovik {
namespace {

constexpr Color kBars = Color::Hex(0x10182b);

Renderer* instance = nullptr;

template <class T>
T* Require(T* made) {
  if (!made) throw std::runtime_error(fmt::format("cannot draw: {}", SDL_GetError()));
  return made;
}

void SetDrawColor(SDL_Renderer* device, Color color) {
  const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); };
  SDL_SetRenderDrawColor(device, byte(color.r), byte(color.g), byte(color.b), 255);
}

}  // namespace

Renderer::Renderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  device = Require(SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE));
  SDL_RendererInfo info{};
  // Half a texel: a coordinate that stands on a texel's edge then truncates to that texel and no other.
  if (SDL_GetRendererInfo(device, &info) == 0 && std::string_view(info.name) == "software") texelNudge = 0.5f;
}

Renderer& Renderer::Open(SDL_Window* window) {
  if (instance) throw std::logic_error("the renderer is open already");
  // `instance` is set only once the constructor has returned, so after a throw `Open` can be
  // called again.
  return *(instance = new Renderer(window));
}

// Must not come before `Open`, since the renderer it starts takes the only place and `Open` would
// then throw.
Renderer& Renderer::Get() {
  if (instance) return *instance;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  return Open(Require(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN)));
}

void Renderer::Present() {
  DrawScene(false);
  SDL_RenderPresent(device);
}

Bitmap Renderer::Capture() {
  Bitmap picture(static_cast<int>(Screen::WindowSize().x), static_cast<int>(Screen::WindowSize().y));
  const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> target(
      Require(
          SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, picture.width, picture.height)),
      SDL_DestroyTexture);
  SDL_SetRenderTarget(device, target.get());
  DrawScene(true);
  // Reading without a rectangle takes the current viewport, which `DrawScene` left on the scene
  // alone; the bars would be lost.
  SDL_RenderSetViewport(device, nullptr);
  SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, picture.bytes.data(), picture.width * 4);
  SDL_SetRenderTarget(device, nullptr);
  return picture;
}

void Renderer::DrawScene(bool isStill) {
  const Rect view = Screen::Viewport();
  list.Build(view.Size(), isStill);
  list.DecodeNewPictures();

  SetDrawColor(device, kBars);
  // Clearing ignores the viewport and so colours the bars too, while the fill below stays within
  // it.
  SDL_RenderClear(device);
  const SDL_Rect viewport{static_cast<int>(view.min.x), static_cast<int>(view.min.y), static_cast<int>(view.Size().x),
                          static_cast<int>(view.Size().y)};
  SDL_RenderSetViewport(device, &viewport);
  SetDrawColor(device, Camera::Background());
  SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(device, nullptr);

  for (const DrawList::Batch& batch : list.Batches()) Submit(batch);
  Texture::FreeDropped();
}

void Renderer::Submit(const DrawList::Batch& batch) {
  const std::span<DrawList::Point> points = std::span(list.Points()).subspan(batch.firstPoint, batch.pointCount);
  const SDL_BlendMode blend = batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  SDL_Texture* texture = nullptr;
  if (batch.texture) {
    if (!(texture = batch.texture->OnDevice(device, batch.grey))) return;
    SDL_SetTextureBlendMode(texture, blend);
    // SDL refuses a whole batch for one coordinate that rounding has pushed outside.
    const Vec2 perPixel(1 / batch.texture->Size().x, 1 / batch.texture->Size().y);
    // Rewrites the points in place, so a batch can be submitted only once for each `Build`. With a
    // width of 256 and a nudge of 0.5, a texel x of 256 gives 256.5 / 256, which is clamped to 1.
    for (DrawList::Point& point : points) {
      point.texel = {Clamp01((point.texel.x + texelNudge) * perPixel.x),
                     Clamp01((point.texel.y + texelNudge) * perPixel.y)};
    }
  } else {
    // Without a texture SDL takes the blend mode from the device.
    SDL_SetRenderDrawBlendMode(device, blend);
  }
  constexpr int kStride = sizeof(DrawList::Point);
  // The pointers start at the batch's first point because its indices count from there.
  SDL_RenderGeometryRaw(device, texture, &points[0].pixel.x, kStride,
                        reinterpret_cast<const SDL_Color*>(points[0].color.data()), kStride, &points[0].texel.x,
                        kStride, static_cast<int>(points.size()), &list.Indices()[batch.firstIndex],
                        static_cast<int>(batch.indexCount), sizeof(int));
}

}  // namespace tovik
