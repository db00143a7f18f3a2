/*
 * Draws many sprites onto one labelled picture. ReadCells gathers the sprites and picks their
 * scale, each cell then renders on a Canvas of its own in parallel, and Shelves assigns the
 * corners one after another. Only then is the size of the whole sheet known, so the shared canvas
 * is made last, and DrawCell copies the finished drawings onto it in sequence.
 */
#include "tools/bake/art/contact_sheet.h"

#include "tools/bake/art/canvas.h"
#include "tools/bake/art/sheet.h"
#include "tools/bake/art/shelves.h"
#include "tools/bake/parallel.h"

namespace tovik::bake {
namespace {

constexpr int kSheetWidth = 1800;
constexpr int kMargin = 6;
constexpr int kMinCellWidth = 110;
constexpr int kLabelHeight = 34;
constexpr float kLongestSideAtZoomOne = 560;

struct Cell {
  Sprite sprite;
  Shelves::Corner corner;
  std::unique_ptr<Canvas> drawing;

  // Small sprites still get room for their label: one 40 pixels wide has a cell of 110 + 12 = 122
  // and is centred 41 pixels from its left edge.
  int Width() const { return std::max(sprite.PixelWidth(), kMinCellWidth) + 2 * kMargin; }
  int Height() const { return sprite.PixelHeight() + kMargin + kLabelHeight; }
};

/// The nearest folder named "art" above the sheet, or else the sheet's own.
Path ArtFolderOf(const Path& sheet) {
  for (Path folder = sheet.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (folder.filename() == "art") return folder;
  }
  return sheet.parent_path();
}

std::vector<Cell> ReadCells(const std::vector<Path>& sheets, const ContactSheetStyle& style) {
  std::vector<Cell> cells;
  for (const Path& sheet : sheets) {
    if (IsSharedSheet(sheet)) continue;
    // The canonical path is absolute, so ArtFolderOf can climb through all the parent folders.
    const Path file = std::filesystem::canonical(sheet);
    for (Sprite& sprite : ReadSheet(file, ArtFolderOf(file))) {
      if (sprite.name.find(style.only) == std::string::npos) continue;
      // Replaces the scale read from the sheet. At zoom 1.5 a sprite of 1120 x 400 gets 1.5 * 560
      // / 1120 = 0.75 and is drawn at 840 x 300, while one of at most 560 keeps the full zoom.
      sprite.scale = style.zoom * std::min(1.f, kLongestSideAtZoomOne / std::max(sprite.width, sprite.height));
      cells.push_back({std::move(sprite)});
    }
  }
  if (cells.empty()) throw std::runtime_error("error: no sprites to show");
  return cells;
}

void DrawCell(const Canvas& canvas, const Cell& cell, bool light) {
  cairo_t* context = canvas.Context();
  const Sprite& sprite = cell.sprite;
  const int left = cell.corner.x + (cell.Width() - sprite.PixelWidth()) / 2;
  const int top = cell.corner.y + kMargin;
  // The faint box shows the sprite's bounds, and so where a drawing is cut off.
  cairo_set_source_rgba(context, 0, 0, 0, 0.1);
  cairo_rectangle(context, left, top, sprite.PixelWidth(), sprite.PixelHeight());
  cairo_fill(context);
  // The drawing already has its final pixel size, so it is copied without resampling.
  cairo_set_source_surface(context, cairo_get_target(cell.drawing->Context()), left, top);
  cairo_paint(context);

  const auto label = canvas.LayOut(sprite.name, "M PLUS 1, 11px");
  pango_layout_set_width(label.get(), (cell.Width() - kMargin) * PANGO_SCALE);
  pango_layout_set_wrap(label.get(), PANGO_WRAP_WORD_CHAR);
  pango_layout_set_alignment(label.get(), PANGO_ALIGN_CENTER);
  const double ink = light ? 0 : 1;
  // The sprite's surface is still the source here, so the text needs a colour set anew.
  cairo_set_source_rgb(context, ink, ink, ink);
  cairo_move_to(context, cell.corner.x + kMargin / 2.0, top + sprite.PixelHeight());
  pango_cairo_show_layout(context, label.get());
}

}  // namespace

std::string DrawContactSheet(const std::vector<Path>& sheets, const ContactSheetStyle& style) {
  std::vector<Cell> cells = ReadCells(sheets, style);
  // Each task touches only its own cell, and the vector does not grow meanwhile, so the references
  // stay valid.
  ParallelFor(cells.size(), [&](size_t index) {
    Cell& cell = cells[index];
    cell.drawing = std::make_unique<Canvas>(cell.sprite.PixelWidth(), cell.sprite.PixelHeight());
    cell.drawing->Draw(cell.sprite);
  });
  Shelves shelves(kSheetWidth);
  for (Cell& cell : cells) cell.corner = shelves.Add(cell.Width(), cell.Height());

  const Canvas canvas(shelves.Width(), shelves.Height());
  if (style.light) {
    cairo_set_source_rgb(canvas.Context(), 1, 0.95, 0.85);
  } else {
    cairo_set_source_rgb(canvas.Context(), 0.24, 0.3, 0.46);
  }
  cairo_paint(canvas.Context());
  for (const Cell& cell : cells) DrawCell(canvas, cell, style.light);
  return canvas.ToPicture().ToPng();
}

}  // namespace tovik::bake
