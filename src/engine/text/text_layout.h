#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/text/markup.h"
#include "engine/text/text_style.h"

struct _PangoLayout;
struct _cairo;

namespace tovik {

/// A text broken into lines. Lengths are in design units from the lower left corner of the block of lines, and do not
/// depend on the size at which it is painted. Internal to the engine.
class TextLayout {
 public:
  struct Painting {
    Bitmap bitmap;
    /// What the bitmap covers.
    Rect area;
  };
  /// The size of the bitmap that `Paint` makes, and what it covers.
  struct Frame {
    int width = 0, height = 0;
    Rect area;
  };

  /// Sets `text` in a box; a side of 0 sets no limit. Equal requests share one layout while it is in use or recent.
  static std::shared_ptr<const TextLayout> Get(std::string_view text, const TextStyle& style, Vec2 box);

  TextLayout(std::string_view text, const TextStyle& style, Vec2 box);
  TextLayout(const TextLayout&) = delete;
  ~TextLayout();

  /// How many pieces setting up the fonts of one weight takes.
  static int PiecesOfPreparation();
  /// Sets up one piece of the fonts of `weight` for this thread, each piece quick: the first text in a weight, family
  /// or language is slow to set, since its fonts are looked up, loaded and measured then.
  static void Prepare(int weight, int piece);

  Vec2 Box() const { return box; }
  Vec2 Size() const { return size; }
  float FontSize() const { return style.fontSize * shrinkage; }
  Rect Caret(size_t byteIndex) const;
  size_t IndexAt(Vec2 point) const;

  /// With outline and shadow, at `scale` pixels a design unit, or less if that would be too large for a texture.
  Painting Paint(float scale, Color color) const;
  Frame FrameOfPainting(float scale) const;
  /// Paints the rows of pixels from `top` down to `bottom` of what `Paint` would, on whichever thread calls it, on
  /// several at once, and more than once. Since a layout belongs to the thread that made it, its glyphs are taken down
  /// here, and the painter only draws them.
  std::function<Bitmap(int top, int bottom)> Painter(float scale, Color color) const;
  /// How many strips one above the other a painting at that scale is worth sharing out in.
  int StripsOfPainting(float scale) const;

 private:
  struct Line {
    float left = 0, width = 0, top = 0, height = 0, baseline = 0;
  };
  /// How a layout was set, which sets it again.
  struct Settings {
    Markup content;
    TextStyle style;
    Vec2 box;
    float shrinkage;
    bool breaksWords;
  };
  struct Plan {
    Frame frame;
    float scale, margin;
  };

  /// All that painting needs besides the lines.
  struct Look {
    Plan plan;
    float outline, drop;
    Color color, outlineColor, shadow;
  };

  explicit TextLayout(const Settings& settings);
  Plan PlanPainting(float scale) const;
  Look LookOf(float scale, Color color) const;
  /// Paints the rows of pixels from `top` down to `bottom` of the lines that `show` draws, as a path or in the
  /// canvas's colour.
  static Bitmap Draw(const Look& look, int top, int bottom,
                     const std::function<void(_cairo* canvas, bool asPath)>& show);

  void Shrink();
  void Set(float factor, bool breaksWords);
  void Measure();
  bool Fits() const;
  float OutlineWidth() const;
  float Drop() const;
  void ShowLines(_cairo* canvas, bool asPath) const;

  Markup content;
  TextStyle style;
  Vec2 box, size;
  float shrinkage = 1;
  bool breaksWords = false;
  /// Design units in one of Pango's, which sets the letters at a fixed size.
  float unitsPerSet = 1;
  _PangoLayout* layout;
  /// Measured down from the top of the block.
  std::vector<Line> lines;
};

}  // namespace tovik
