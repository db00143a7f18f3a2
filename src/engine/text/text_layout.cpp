#include "engine/text/text_layout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <span>

#include "engine/core/strings.h"

namespace tovik {
namespace {

/// Pango finds the emoji font by itself; naming it here would make it take the digits too.
constexpr const char* kFamilies = "M PLUS 1,WenQuanYi Micro Hei";
constexpr const char* kChineseFamily = "WenQuanYi Micro Hei";
// Lines are spaced by these fractions of the font size and not by the fonts' own, which differ and are very loose.
constexpr float kLineHeight = 1.24f;
constexpr float kCapitalHeight = 0.73f;
/// Below this, breaking a long word is better than shrinking further.
constexpr float kSmallestForWholeWords = 0.5f;
constexpr float kSmallest = 0.1f;
constexpr int kShrinkSteps = 6;
constexpr float kFitTolerance = 0.01f;
constexpr size_t kMaxTextBytes = 20000;
constexpr size_t kCacheLimit = 512;
constexpr float kMaxBitmapSide = 4096;
/// A painting with an outline is shared out among the workers in strips of about so many pixels.
constexpr int kPixelsPerStrip = 12000, kMostStrips = 4;
/// Every text is set in letters of this size and scaled to its own, so that the fonts are looked up once for each
/// weight and not again for each size, which is slow. Metrics scale exactly, since nothing is hinted.
constexpr float kSetSize = 100;
constexpr Color kSoftShadow{0, 0, 0, 0.35f};
/// A text for each set of fonts that a weight may need: Latin letters and digits; signs that the Latin font lacks;
/// Chinese, in its own family; and signs and digits among Chinese, which take its language.
constexpr std::string_view kFontSamples[] = {"Aa1", "A，", "中", "中，1"};

float FromPango(int units) { return static_cast<float>(units) / PANGO_SCALE; }
int ToPango(float length) { return static_cast<int>(std::clamp(length, -1e6f, 1e6f) * PANGO_SCALE); }

/// Each thread has its own, as it has its own font map.
PangoContext* Context() {
  thread_local PangoContext* const context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Without hinting, a layout holds at every scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(made, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(made, false);
    pango_context_set_language(made, pango_language_from_string("en"));
    return made;
  }();
  return context;
}

/// Letters of that weight in the families, at the size at which every text is set.
PangoFontDescription* SetFont(int weight) {
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family_static(font, kFamilies);
  pango_font_description_set_weight(font, static_cast<PangoWeight>(std::clamp(weight, 100, 900)));
  pango_font_description_set_absolute_size(font, ToPango(kSetSize));
  return font;
}

/// Each bad byte becomes one '?', so that byte positions stay as they are.
std::string Repaired(std::string_view source) {
  std::string text(source.substr(0, kMaxTextBytes));
  const char* rest = text.data();
  while (!g_utf8_validate_len(rest, text.data() + text.size() - rest, &rest)) text[rest - text.data()] = '?';
  return text;
}

void Apply(PangoAttrList* list, PangoAttribute* attribute, size_t begin, size_t end) {
  attribute->start_index = static_cast<guint>(begin);
  attribute->end_index = static_cast<guint>(end);
  pango_attr_list_change(list, attribute);
}

/// The main font has only some of the characters, and a line that mixed two fonts would look patchy.
void SetChineseInOneFont(PangoAttrList* list, const std::string& text) {
  for (const char *at = text.c_str(), *next; *at; at = next) {
    next = g_utf8_next_char(at);
    if (g_unichar_get_script(g_utf8_get_char(at)) != G_UNICODE_SCRIPT_HAN) continue;
    Apply(list, pango_attr_family_new(kChineseFamily), at - text.c_str(), next - text.c_str());
  }
}

/// `factor` takes design units to Pango's.
PangoAttrList* Attributes(const Markup& content, const TextStyle& style, float factor) {
  PangoAttrList* list = pango_attr_list_new();
  pango_attr_list_insert(list, pango_attr_insert_hyphens_new(false));
  if (style.underline) pango_attr_list_insert(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
  SetChineseInOneFont(list, content.text);
  const auto channel = [](float value) { return static_cast<guint16>(Clamp01(value) * 65535); };
  for (const Markup::Span& span : content.spans) {
    const auto add = [&](PangoAttribute* attribute) { Apply(list, attribute, span.begin, span.end); };
    if (span.color)
      add(pango_attr_foreground_new(channel(span.color->r), channel(span.color->g), channel(span.color->b)));
    if (span.size) add(pango_attr_size_new_absolute(ToPango(*span.size * factor)));
    if (span.bold) add(pango_attr_weight_new(static_cast<PangoWeight>(TextStyle::kBoldWeight)));
    if (span.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
  }
  return list;
}

/// 0 for none.
float LargestSize(const PangoLayoutLine& line) {
  float largest = 0;
  for (const GSList* run = line.runs; run; run = run->next) {
    PangoFont* font = static_cast<const PangoLayoutRun*>(run->data)->item->analysis.font;
    if (!font) continue;
    PangoFontDescription* description = pango_font_describe_with_absolute_size(font);
    largest = std::max(largest, FromPango(pango_font_description_get_size(description)));
    pango_font_description_free(description);
  }
  return largest;
}

void SetSource(cairo_t* canvas, Color color) { cairo_set_source_rgba(canvas, color.r, color.g, color.b, color.a); }

/// One pixel of the library's, a word with blue in its lowest byte and alpha in its highest, as a bitmap's: red, green,
/// blue and straight alpha, which on a little-endian machine is the word with red lowest. `clear` is what a
/// transparent pixel becomes.
uint32_t Unpremultiplied(uint32_t argb, uint32_t clear) {
  const uint32_t alpha = argb >> 24;
  if (alpha == 0) return clear;
  if (alpha == 255) return (argb >> 16 & 255) | (argb & 0xff00ff00) | (argb & 255) << 16;
  const auto channel = [&](int shift) { return std::min(255u, (argb >> shift & 255) * 255 / alpha); };
  return channel(16) | channel(8) << 8 | channel(0) << 16 | alpha << 24;
}

/// Transparent pixels get the colour `edge`, which is what filtering blends into the rim. Most pixels of a text are
/// clear or solid, and they are taken two at a time.
void Unpremultiply(Bitmap& bitmap, Color edge) {
  static_assert(std::endian::native == std::endian::little);
  const auto byte = [](float channel) { return static_cast<uint32_t>(Clamp01(channel) * 255); };
  const uint32_t clear = byte(edge.r) | byte(edge.g) << 8 | byte(edge.b) << 16;
  const uint64_t clearPair = clear | static_cast<uint64_t>(clear) << 32;
  constexpr uint64_t kAlphas = 0xff000000ff000000;
  uint8_t* pixel = bitmap.bytes.data();
  uint8_t* const end = pixel + bitmap.bytes.size();
  for (; end - pixel >= 8; pixel += 8) {
    uint64_t pair;
    std::memcpy(&pair, pixel, 8);
    if ((pair & kAlphas) == 0) {
      pair = clearPair;
    } else if ((pair & kAlphas) == kAlphas) {
      pair = (pair >> 16 & 0x000000ff000000ff) | (pair & 0xff00ff00ff00ff00) | (pair & 0x000000ff000000ff) << 16;
    } else {
      pair = Unpremultiplied(static_cast<uint32_t>(pair), clear) |
             static_cast<uint64_t>(Unpremultiplied(static_cast<uint32_t>(pair >> 32), clear)) << 32;
    }
    std::memcpy(pixel, &pair, 8);
  }
  for (; pixel != end; pixel += 4) {
    uint32_t argb;
    std::memcpy(&argb, pixel, 4);
    argb = Unpremultiplied(argb, clear);
    std::memcpy(pixel, &argb, 4);
  }
}

/// A run of glyphs in one font, or a rectangle such as an underline, in Pango's units from the start of its line, with
/// the colour that its attributes give it.
struct Stroke {
  /// Referenced; none for a rectangle.
  cairo_scaled_font_t* font = nullptr;
  struct Glyph {
    unsigned index;
    int x, y;
  };
  std::vector<Glyph> glyphs;
  PangoRectangle place{};
  std::optional<PangoColor> color;
  guint16 alpha = 0;
};

/// The glyphs of a layout's lines, taken down with the fonts of the thread that set them: drawing them needs only the
/// fonts' shapes, which any thread may use, and none of the layout. They are drawn as the text library draws a line, to
/// the same pixel.
class LineGlyphs {
 public:
  struct Line {
    float left, baseline;
    std::vector<Stroke> strokes;
  };

  LineGlyphs(std::vector<Line> lines, float unitsPerSet) : lines(std::move(lines)), unitsPerSet(unitsPerSet) {}
  LineGlyphs(const LineGlyphs&) = delete;
  ~LineGlyphs() {
    for (const Line& line : lines) {
      for (const Stroke& stroke : line.strokes) {
        if (stroke.font) cairo_scaled_font_destroy(stroke.font);
      }
    }
  }

  /// As a path, leaves out the glyphs that lie wholly outside the rows of pixels `top` to `bottom`, which must be far
  /// enough apart from them for their outline.
  void Show(cairo_t* canvas, bool asPath, double top, double bottom) const {
    for (const Line& line : lines) {
      cairo_move_to(canvas, line.left, line.baseline);
      cairo_save(canvas);
      cairo_scale(canvas, unitsPerSet, unitsPerSet);
      double x = 0, y = 0;
      cairo_get_current_point(canvas, &x, &y);
      for (const Stroke& stroke : line.strokes) Draw(canvas, stroke, x, y, asPath, top, bottom);
      cairo_move_to(canvas, x, y);
      cairo_restore(canvas);
    }
  }

 private:
  static void SetColor(cairo_t* canvas, const Stroke& stroke) {
    if (!stroke.alpha && !stroke.color) return;
    double red = 0, green = 0, blue = 0, alpha = 1;
    if (stroke.color) {
      red = stroke.color->red / 65535., green = stroke.color->green / 65535., blue = stroke.color->blue / 65535.;
    } else if (cairo_pattern_t* source = cairo_get_source(canvas);
               source && cairo_pattern_get_type(source) == CAIRO_PATTERN_TYPE_SOLID) {
      cairo_pattern_get_rgba(source, &red, &green, &blue, &alpha);
    }
    if (stroke.alpha) alpha = stroke.alpha / 65535.;
    cairo_set_source_rgba(canvas, red, green, blue, alpha);
  }

  /// Whether the glyph's ink, in pixels, reaches between `top` and `bottom`.
  static bool Reaches(cairo_t* canvas, const cairo_glyph_t& glyph, double top, double bottom) {
    cairo_text_extents_t ink;
    cairo_glyph_extents(canvas, &glyph, 1, &ink);
    if (ink.width <= 0 || ink.height <= 0) return false;
    double x = glyph.x, start = glyph.y + ink.y_bearing, end = start + ink.height;
    cairo_user_to_device(canvas, &x, &start);
    cairo_user_to_device(canvas, &x, &end);
    return std::max(start, end) >= top && std::min(start, end) <= bottom;
  }

  static void Draw(cairo_t* canvas, const Stroke& stroke, double x, double y, bool asPath, double top, double bottom) {
    const PangoRectangle& place = stroke.place;
    if (!asPath) {
      cairo_save(canvas);
      SetColor(canvas, stroke);
    }
    if (stroke.font) {
      if (asPath) cairo_save(canvas);
      cairo_set_scaled_font(canvas, stroke.font);
      const double start = x + static_cast<double>(place.x) / PANGO_SCALE;
      const double baseline = y + static_cast<double>(place.y) / PANGO_SCALE;
      std::vector<cairo_glyph_t> glyphs;
      glyphs.reserve(stroke.glyphs.size());
      for (const Stroke::Glyph& glyph : stroke.glyphs) {
        const cairo_glyph_t placed{glyph.index, start + static_cast<double>(glyph.x) / PANGO_SCALE,
                                   glyph.y == 0 ? baseline : baseline + static_cast<double>(glyph.y) / PANGO_SCALE};
        // Only the outline is slow to draw, and glyphs shown together may blend where they meet.
        if (!asPath || Reaches(canvas, placed, top, bottom)) glyphs.push_back(placed);
      }
      const int count = static_cast<int>(glyphs.size());
      asPath ? cairo_glyph_path(canvas, glyphs.data(), count) : cairo_show_glyphs(canvas, glyphs.data(), count);
      if (asPath) cairo_restore(canvas);
    } else {
      cairo_rectangle(canvas, x + static_cast<double>(place.x) / PANGO_SCALE,
                      y + static_cast<double>(place.y) / PANGO_SCALE, static_cast<double>(place.width) / PANGO_SCALE,
                      static_cast<double>(place.height) / PANGO_SCALE);
      if (!asPath) cairo_fill(canvas);
    }
    if (!asPath) cairo_restore(canvas);
  }

  std::vector<Line> lines;
  float unitsPerSet;
};

/// A renderer that draws nothing and takes down what it is given to draw.
struct GlyphTaker {
  PangoRenderer parent;
  std::vector<Stroke>* strokes;
  /// Set by what only the text library can draw, such as the boxes of missing glyphs.
  bool missed;
};

struct GlyphTakerClass {
  PangoRendererClass parent;
};

G_DEFINE_TYPE(GlyphTaker, glyph_taker, PANGO_TYPE_RENDERER)

GlyphTaker* AsTaker(PangoRenderer* renderer) { return reinterpret_cast<GlyphTaker*>(renderer); }

Stroke Colored(PangoRenderer* renderer, PangoRenderPart part) {
  Stroke stroke;
  if (const PangoColor* color = pango_renderer_get_color(renderer, part)) stroke.color = *color;
  stroke.alpha = pango_renderer_get_alpha(renderer, part);
  return stroke;
}

void TakeGlyphs(PangoRenderer* renderer, PangoFont* font, PangoGlyphString* glyphs, int x, int y) {
  GlyphTaker& taker = *AsTaker(renderer);
  cairo_scaled_font_t* scaled =
      PANGO_IS_CAIRO_FONT(font) ? pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font)) : nullptr;
  if (!scaled || cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS) {
    taker.missed = true;
    return;
  }
  Stroke stroke = Colored(renderer, PANGO_RENDER_PART_FOREGROUND);
  stroke.font = cairo_scaled_font_reference(scaled);
  stroke.place.x = x, stroke.place.y = y;
  int position = 0;
  for (const PangoGlyphInfo& glyph : std::span(glyphs->glyphs, glyphs->num_glyphs)) {
    if (glyph.glyph != PANGO_GLYPH_EMPTY && glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
      // Missing glyphs are drawn as boxes, but a missing space as nothing.
      if (glyph.glyph != (0x20 | PANGO_GLYPH_UNKNOWN_FLAG)) taker.missed = true;
    } else if (glyph.glyph != PANGO_GLYPH_EMPTY) {
      stroke.glyphs.push_back({glyph.glyph, position + glyph.geometry.x_offset, glyph.geometry.y_offset});
    }
    position += glyph.geometry.width;
  }
  taker.strokes->push_back(std::move(stroke));
}

void TakeRectangle(PangoRenderer* renderer, PangoRenderPart part, int x, int y, int width, int height) {
  Stroke stroke = Colored(renderer, part);
  stroke.place = {x, y, width, height};
  AsTaker(renderer)->strokes->push_back(std::move(stroke));
}

void glyph_taker_init(GlyphTaker*) {}

void glyph_taker_class_init(GlyphTakerClass* type) {
  PangoRendererClass& renderer = type->parent;
  renderer.draw_glyphs = TakeGlyphs;
  renderer.draw_rectangle = TakeRectangle;
  renderer.draw_error_underline = [](PangoRenderer* taker, int, int, int, int) { AsTaker(taker)->missed = true; };
  renderer.draw_shape = [](PangoRenderer* taker, PangoAttrShape*, int, int) { AsTaker(taker)->missed = true; };
  renderer.draw_trapezoid = [](PangoRenderer* taker, PangoRenderPart, double, double, double, double, double, double) {
    AsTaker(taker)->missed = true;
  };
}

}  // namespace

std::shared_ptr<const TextLayout> TextLayout::Get(std::string_view text, const TextStyle& style, Vec2 box) {
  using Entry = std::shared_ptr<const TextLayout>;
  static auto& cache = *new std::unordered_multimap<std::string, Entry, StringHash, std::equal_to<>>;
  static size_t limit = kCacheLimit;
  for (auto [entry, end] = cache.equal_range(text); entry != end; ++entry) {
    if (entry->second->style == style && entry->second->box == box) return entry->second;
  }
  if (cache.size() >= limit) {
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
    limit = cache.size() + kCacheLimit;
  }
  return cache.emplace(text, std::make_shared<const TextLayout>(text, style, box))->second;
}

int TextLayout::PiecesOfPreparation() { return 2 * static_cast<int>(std::size(kFontSamples)); }

void TextLayout::Prepare(int weight, int piece) {
  const std::string sample(kFontSamples[std::clamp(piece, 0, PiecesOfPreparation() - 1) / 2]);
  if (piece % 2 == 1) {
    // Setting the sample measures its fonts and its letters.
    const TextLayout layout(sample, {.weight = weight}, {});
    return;
  }
  // Breaking it into runs, as setting it would, looks its fonts up and loads them, which is about half the work.
  PangoAttrList* attributes = Attributes(Markup{sample}, {.weight = weight}, 1);
  PangoFontDescription* font = SetFont(weight);
  pango_attr_list_insert_before(attributes, pango_attr_font_desc_new(font));
  pango_font_description_free(font);
  GList* runs = pango_itemize(Context(), sample.c_str(), 0, static_cast<int>(sample.size()), attributes, nullptr);
  g_list_free_full(runs, [](gpointer run) { pango_item_free(static_cast<PangoItem*>(run)); });
  pango_attr_list_unref(attributes);
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box)
    : content(style.markup ? Markup::Parse(Repaired(text)) : Markup{Repaired(text)}),
      style(style),
      box(box),
      layout(pango_layout_new(Context())) {
  pango_layout_set_text(layout, content.text.data(), static_cast<int>(content.text.size()));
  // Without a height, smaller letters would be a poor answer to one long word.
  const bool breaksWords = !style.shrink || (box.y <= 0 && content.text.find(' ') != std::string::npos);
  Set(1, breaksWords);
  if (style.shrink && !Fits()) Shrink();
}

TextLayout::TextLayout(const Settings& settings)
    : content(settings.content), style(settings.style), box(settings.box), layout(pango_layout_new(Context())) {
  pango_layout_set_text(layout, content.text.data(), static_cast<int>(content.text.size()));
  Set(settings.shrinkage, settings.breaksWords);
}

TextLayout::~TextLayout() { g_object_unref(layout); }

void TextLayout::Shrink() {
  Set(kSmallestForWholeWords, false);
  const bool breaksWords = !Fits();
  float fitting = breaksWords ? kSmallest : kSmallestForWholeWords, spilling = 1;
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float factor = (fitting + spilling) / 2;
    Set(factor, breaksWords);
    (Fits() ? fitting : spilling) = factor;
  }
  if (shrinkage != fitting) Set(fitting, breaksWords);
}

bool TextLayout::Fits() const {
  // The blank above the first line and below the last may stick out.
  const float inkHeight = size.y - (kLineHeight - 1) * FontSize();
  return (box.x <= 0 || size.x <= box.x + kFitTolerance) && (box.y <= 0 || inkHeight <= box.y + kFitTolerance);
}

void TextLayout::Set(float factor, bool breaksWords) {
  shrinkage = factor;
  this->breaksWords = breaksWords;
  unitsPerSet = std::max(FontSize(), 1.f) / kSetSize;
  PangoFontDescription* font = SetFont(style.weight);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  if (style.wrap && box.x > 0) pango_layout_set_width(layout, ToPango((box.x + kFitTolerance) / unitsPerSet));

  PangoAttrList* attributes = Attributes(content, style, factor / unitsPerSet);
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
  pango_layout_set_wrap(layout, breaksWords ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
  Measure();
}

void TextLayout::Measure() {
  lines.clear();
  size = {};
  for (const GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
    auto* line = static_cast<PangoLayoutLine*>(item->data);
    PangoRectangle extent;
    pango_layout_line_get_extents(line, nullptr, &extent);
    const float largest = content.spans.empty() ? 0 : LargestSize(*line) * unitsPerSet;
    const float fontSize = largest > 0 ? largest : FontSize();
    const float height = fontSize * kLineHeight;
    const float top = size.y + (lines.empty() ? 0 : height * (style.lineSpacing - 1));
    lines.push_back(
        {0, FromPango(extent.width) * unitsPerSet, top, height, top + (height + fontSize * kCapitalHeight) / 2});
    size = {std::max(size.x, lines.back().width), top + height};
  }
  for (Line& line : lines) line.left = (size.x - line.width) * style.align.x;
}

Rect TextLayout::Caret(size_t byteIndex) const {
  int number = 0, x = 0;
  pango_layout_index_to_line_x(layout, static_cast<int>(std::min(byteIndex, content.text.size())), false, &number, &x);
  const Line& line = lines.at(std::max(number, 0));
  const Vec2 top(line.left + FromPango(x) * unitsPerSet, size.y - line.top);
  return {top - Vec2(0, line.height), top};
}

size_t TextLayout::IndexAt(Vec2 point) const {
  size_t number = 0;
  while (number + 1 < lines.size() && size.y - point.y >= lines[number + 1].top) ++number;
  int index = 0, trailing = 0;
  pango_layout_line_x_to_index(pango_layout_get_line_readonly(layout, static_cast<int>(number)),
                               ToPango((point.x - lines[number].left) / unitsPerSet), &index, &trailing);
  return g_utf8_offset_to_pointer(content.text.c_str() + index, trailing) - content.text.c_str();
}

float TextLayout::OutlineWidth() const {
  if (style.outline.a <= 0) return 0;
  return style.outlineWidth < 0 ? FontSize() / 10 : style.outlineWidth * shrinkage;
}

void TextLayout::ShowLines(cairo_t* canvas, bool asPath) const {
  const GSList* item = pango_layout_get_lines_readonly(layout);
  for (const Line& line : lines) {
    cairo_move_to(canvas, line.left, line.baseline);
    cairo_save(canvas);
    cairo_scale(canvas, unitsPerSet, unitsPerSet);
    (asPath ? pango_cairo_layout_line_path : pango_cairo_show_layout_line)(canvas,
                                                                           static_cast<PangoLayoutLine*>(item->data));
    cairo_restore(canvas);
    item = item->next;
  }
}

float TextLayout::Drop() const { return style.shadow < 0 ? OutlineWidth() * 0.7f : style.shadow * shrinkage; }

TextLayout::Plan TextLayout::PlanPainting(float scale) const {
  const float drop = Drop();
  const float overhang = OutlineWidth() + FontSize() / 6;
  scale = std::min(scale, kMaxBitmapSide / (std::max(size.x, size.y + drop) + 2 * overhang + 4));
  const float margin = std::ceil(overhang * scale + 1) / scale;
  Frame frame{static_cast<int>(std::ceil((size.x + 2 * margin) * scale)),
              static_cast<int>(std::ceil((size.y + 2 * margin + drop) * scale))};
  frame.area = {{-margin, size.y + margin - frame.height / scale}, {frame.width / scale - margin, size.y + margin}};
  return {frame, scale, margin};
}

TextLayout::Frame TextLayout::FrameOfPainting(float scale) const { return PlanPainting(scale).frame; }

TextLayout::Look TextLayout::LookOf(float scale, Color color) const {
  const float outline = OutlineWidth();
  return {.plan = PlanPainting(scale),
          .outline = outline,
          .drop = Drop(),
          .color = color,
          .outlineColor = style.outline,
          .shadow = style.shadowColor.a > 0 ? style.shadowColor
                    : outline > 0           ? style.outline
                                            : kSoftShadow};
}

std::function<Bitmap(int top, int bottom)> TextLayout::Painter(float scale, Color color) const {
  std::vector<LineGlyphs::Line> taken;
  GlyphTaker* taker = static_cast<GlyphTaker*>(g_object_new(glyph_taker_get_type(), nullptr));
  taker->missed = false;
  const GSList* item = pango_layout_get_lines_readonly(layout);
  for (const Line& line : lines) {
    taken.push_back({line.left, line.baseline, {}});
    taker->strokes = &taken.back().strokes;
    pango_renderer_draw_layout_line(&taker->parent, static_cast<PangoLayoutLine*>(item->data), 0, 0);
    item = item->next;
  }
  const bool missed = taker->missed;
  g_object_unref(taker);
  if (missed) {
    return [settings = Settings{content, style, box, shrinkage, breaksWords}, scale, color](int top, int bottom) {
      const Bitmap whole = TextLayout(settings).Paint(scale, color).bitmap;
      Bitmap rows(whole.width, bottom - top);
      rows.Paste(whole, 0, -top);
      return rows;
    };
  }
  return [glyphs = std::make_shared<const LineGlyphs>(std::move(taken), unitsPerSet), look = LookOf(scale, color)](
             int top, int bottom) {
    // Glyphs this far from the rows, counting the outline and the shadow's drop, leave them as they are.
    const double reach = look.outline * look.plan.scale + 2;
    const double drop = std::ceil(look.drop * look.plan.scale) + 1;
    return Draw(look, top, bottom, [&](cairo_t* canvas, bool asPath) {
      glyphs->Show(canvas, asPath, top - drop - reach, bottom + reach);
    });
  };
}

TextLayout::Painting TextLayout::Paint(float scale, Color color) const {
  const Look look = LookOf(scale, color);
  return {Draw(look, 0, look.plan.frame.height, [&](cairo_t* canvas, bool asPath) { ShowLines(canvas, asPath); }),
          look.plan.frame.area};
}

Bitmap TextLayout::Draw(const Look& look, int top, int bottom,
                        const std::function<void(_cairo* canvas, bool asPath)>& show) {
  const auto [frame, scale, margin] = look.plan;
  const bool isStrip = top > 0 || bottom < frame.height;
  // Always the whole frame: the library draws a row of pixels alike only given all that crosses it, which a surface's
  // edge would cut. Only the rows asked for are drawn into, and those above them that the shadow comes down from,
  // which keeps several strips from each filling and blending the whole frame. Only those rows are cleared: the
  // library neither reads nor writes outside its clip.
  const int above = isStrip && look.drop > 0 ? static_cast<int>(std::ceil(look.drop * scale)) + 1 : 0;
  const size_t stride = static_cast<size_t>(frame.width) * 4;
  Bitmap bitmap;
  std::unique_ptr<uint8_t[]> stripFrame;
  uint8_t* pixels = nullptr;
  if (isStrip) {
    stripFrame.reset(new uint8_t[stride * frame.height]);
    pixels = stripFrame.get();
    const int cleared = std::max(0, top - above);
    std::fill_n(pixels + cleared * stride, (bottom - cleared) * stride, 0);
  } else {
    bitmap = Bitmap(frame.width, frame.height);
    pixels = bitmap.bytes.data();
  }
  cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, frame.width, frame.height,
                                                                 static_cast<int>(stride));
  cairo_t* canvas = cairo_create(surface);
  if (isStrip) {
    cairo_rectangle(canvas, 0, top - above, frame.width, bottom - top + above);
    cairo_clip(canvas);
  }
  cairo_scale(canvas, scale, scale);
  cairo_translate(canvas, margin, margin);
  cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(canvas, 2 * look.outline);
  if (look.outline > 0 || look.drop > 0) {
    // One silhouette serves as the shadow and as the outline.
    cairo_push_group_with_content(canvas, CAIRO_CONTENT_ALPHA);
    show(canvas, true);
    cairo_stroke_preserve(canvas);
    cairo_fill(canvas);
    cairo_pattern_t* silhouette = cairo_pop_group(canvas);
    const auto stamp = [&](Color ink, float down) {
      cairo_save(canvas);
      cairo_translate(canvas, 0, down);
      SetSource(canvas, ink);
      cairo_mask(canvas, silhouette);
      cairo_restore(canvas);
    };
    if (look.drop > 0) stamp(look.shadow, std::max(1.f, std::round(look.drop * scale)) / scale);
    if (look.outline > 0) stamp(look.outlineColor, 0);
    cairo_pattern_destroy(silhouette);
  }
  SetSource(canvas, look.color);
  show(canvas, false);
  cairo_destroy(canvas);
  cairo_surface_destroy(surface);

  if (isStrip) {
    bitmap.width = frame.width;
    bitmap.height = bottom - top;
    bitmap.bytes.assign(pixels + top * stride, pixels + bottom * stride);
  }
  Unpremultiply(bitmap, look.outline > 0 ? look.outlineColor : look.color);
  return bitmap;
}

int TextLayout::StripsOfPainting(float scale) const {
  // Only the outline and the shadow take long enough to be worth sharing out, each strip draws all the letters, and
  // the glyphs of a line cross all its strips.
  if (OutlineWidth() <= 0 && Drop() <= 0) return 1;
  const Frame frame = FrameOfPainting(scale);
  return std::clamp(frame.width * frame.height / kPixelsPerStrip, 1,
                    std::min(kMostStrips, static_cast<int>(lines.size())));
}

}  // namespace tovik
