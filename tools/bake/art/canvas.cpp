/*
 * Renders sprites and text with Cairo and turns the surface into a Picture. Draw first swaps the
 * emoji links in a sprite's SVG for PNG pictures, each made on a small Canvas of its own through
 * LayOut and ToPicture, and then has librsvg paint the result. Drawing goes through one context,
 * whose transform and source colour outlast a call, so the order of calls matters.
 */
#include "tools/bake/art/canvas.h"

#include <librsvg/rsvg.h>

namespace tovik::bake {
namespace {

// The emoji font holds bitmaps of one size; any other would be resampled twice.
constexpr const char* kEmojiFont = "Noto Color Emoji 109px";
constexpr int kEmojiPixels = 128;

std::string EmojiAsDataUrl(const std::string& emoji, const Place& place) {
  Canvas canvas(kEmojiPixels, kEmojiPixels);
  const auto layout = canvas.LayOut(emoji, kEmojiFont);
  if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
    throw SourceError(place, fmt::format("the emoji font has no {}", emoji));
  }
  // The ink box is what the glyph really covers, and it may start away from the layout's origin.
  // Ink 110 wide that starts at 5 gives x = (128 - 110) / 2 - 5 = 4, so it covers 9 to 119 with 9
  // free pixels on either side.
  PangoRectangle ink;
  pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
  // Whole pixels, so that the glyph stays sharp.
  const int x = (kEmojiPixels - ink.width) / 2 - ink.x, y = (kEmojiPixels - ink.height) / 2 - ink.y;
  cairo_move_to(canvas.Context(), x, y);
  pango_cairo_show_layout(canvas.Context(), layout.get());

  const std::string png = canvas.ToPicture().ToPng();
  g_autofree gchar* base64 = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
  return fmt::format("data:image/png;base64,{}", base64);
}

/// The SVG library would draw emoji in text as black shapes, so they reach it as pictures.
std::string WithEmojiEmbedded(const Sprite& sprite) {
  constexpr std::string_view kLink = "href=\"emoji:";
  std::string svg = sprite.svg;
  // The search resumes at the start of the new link, which is a data URL and so cannot match
  // again.
  for (size_t at = svg.find(kLink); at != svg.npos; at = svg.find(kLink, at)) {
    const size_t start = at + kLink.size();
    const size_t end = svg.find('"', start);
    svg.replace(at, end - at, "href=\"" + EmojiAsDataUrl(svg.substr(start, end - start), sprite.place));
  }
  return svg;
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width(width),
      height(height),
      surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      context(cairo_create(surface)) {
  // cairo_create on a failed surface returns a context in an error state, so one check covers
  // both.
  if (cairo_status(context) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(fmt::format("error: cannot draw a picture of {} x {}", width, height));
  }
}

Canvas::~Canvas() {
  cairo_destroy(context);
  cairo_surface_destroy(surface);
}

void Canvas::Draw(const Sprite& sprite) {
  if (sprite.svg.find("<feDropShadow") != std::string::npos) {
    throw SourceError(sprite.place, "feDropShadow cannot be drawn; use feGaussianBlur and feOffset");
  }
  const std::string svg = WithEmojiEmbedded(sprite);
  g_autoptr(GError) error = nullptr;
  const GObjectPointer<RsvgHandle> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  const RsvgRectangle viewport = {0, 0, sprite.width, sprite.height};
  // A canvas sized by PixelWidth is rounded up, so this can differ slightly from the sprite's
  // scale: 33 units at 1.5 take 50 pixels, a factor of about 1.515. The scale stays on the context
  // after Draw.
  cairo_scale(context, width / viewport.width, height / viewport.height);
  if (!handle || !rsvg_handle_render_document(handle.get(), context, &viewport, &error)) {
    throw SourceError(sprite.place, error->message);
  }
}

GObjectPointer<PangoLayout> Canvas::LayOut(const std::string& text, const char* font) const {
  GObjectPointer<PangoLayout> layout(pango_cairo_create_layout(context));
  g_autoptr(PangoFontDescription) description = pango_font_description_from_string(font);
  pango_layout_set_font_description(layout.get(), description);
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  return layout;
}

Picture Canvas::ToPicture() const {
  cairo_surface_flush(surface);
  const auto* premultiplied = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  const size_t stride = cairo_image_surface_get_stride(surface) / sizeof(uint32_t);
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t argb = premultiplied[y * stride + x];
      const uint8_t alpha = argb >> 24;
      // Nothing can be recovered from a clear pixel, and dividing by its alpha would fail; the new
      // Picture already holds zeros there.
      if (alpha == 0) continue;
      // Undoes the premultiplication, rounded to nearest: a stored 64 at alpha 128 gives (64 * 255
      // + 64) / 128 = 128.
      const auto straight = [&](int shift) -> uint8_t {
        return std::min(255u, ((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha);
      };
      picture.At(x, y) = {straight(16), straight(8), straight(0), alpha};
    }
  }
  return picture;
}

}  // namespace tovik::bake
