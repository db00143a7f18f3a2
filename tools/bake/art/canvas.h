#pragma once

#include <pango/pangocairo.h>

#include <memory>

#include "tools/bake/art/picture.h"
#include "tools/bake/art/sprite.h"

namespace tovik::bake {

struct GObjectRelease {
  void operator()(void* object) const { g_object_unref(object); }
};
template <class Object>
using GObjectPointer = std::unique_ptr<Object, GObjectRelease>;

/// A clear Cairo surface to draw sprites and text on.
class Canvas {
 public:
  Canvas(int width, int height);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  cairo_t* Context() const { return context; }
  /// Stretches the sprite over the whole canvas.
  void Draw(const Sprite& sprite);
  /// `font` is a Pango font description.
  GObjectPointer<PangoLayout> LayOut(const std::string& text, const char* font) const;
  Picture ToPicture() const;

 private:
  int width;
  int height;
  cairo_surface_t* surface;
  cairo_t* context;
};

}  // namespace tovik::bake
