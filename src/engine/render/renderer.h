#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Window;

namespace tovik {

/// Draws the scene with the graphics device. There is at most one in a process; a run without drawing has none.
class Renderer {
 public:
  /// Starts the renderer on a window. Throws when there is no way to draw.
  static Renderer& Open(SDL_Window* window);
  /// The renderer of the window; else one that needs no display is started.
  static Renderer& Get();

  /// Draws a frame into the window.
  void Present();
  /// What the window would show at `Screen::WindowSize`, bars included.
  Bitmap Capture();

 private:
  explicit Renderer(SDL_Window* window);

  void DrawScene(bool isStill);
  void Submit(const DrawList::Batch& batch);

  SDL_Renderer* device;
  /// What is added to each texel coordinate before it is handed over: the software device truncates the coordinates
  /// that it takes back from the page, so each lands a hair short of its texel and is taken for the one before.
  float texelNudge = 0;
  DrawList list;
};

}  // namespace tovik
