/*
 * Gathers screen captures into a grid and writes it as a numbered PNG when the grid is full or
 * `Finish` is called. `tiles` counts the pictures on the sheet in hand; at zero, the next capture
 * starts a fresh sheet and sets its size, so all captures on one sheet must be equally large.
 */
#include "tools/gallery/sheets.h"

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/text/text_layout.h"

namespace tovik::gallery {
namespace {

constexpr int kGap = 6, kLabelHeight = 26;
constexpr TextStyle kLabelStyle{.fontSize = 16, .weight = 600, .wrap = false};

void WriteLabel(Bitmap& sheet, const std::string& label, int left, int top, int width) {
  const Bitmap ink = TextLayout(label, kLabelStyle, Vec2(width - 2 * kGap, 0)).Paint(1, Color::Black()).bitmap;
  for (int y = 0; y < std::min(ink.height, kLabelHeight); ++y) {
    // Only the ink's alpha is used: 255 minus it gives dark letters on white, and the sheet's own
    // alpha is left alone.
    for (int x = 0; x < std::min(ink.width, width); ++x)
      std::fill_n(sheet.Pixel(left + x, top + y), 3, 255 - ink.Pixel(x, y)[3]);
  }
}

}  // namespace

void Sheets::FitScreen() const { Screen::SetWindowSize(tilePixels); }

void Sheets::AddScreen(const std::string& label) {
  const Bitmap tile = Renderer::Get().Capture();
  const int width = tile.width + kGap, height = tile.height + kLabelHeight;
  if (tiles == 0) {
    sheet = Bitmap(columns * width - kGap, rows * height);
    std::ranges::fill(sheet.bytes, 255);
  }
  // With 5 columns, the eighth picture has `tiles` at 7 and goes to column 2 of row 1.
  const int left = tiles % columns * width, top = tiles / columns * height;
  sheet.Paste(tile, left, top);
  WriteLabel(sheet, label, left, top + tile.height, tile.width);
  if (++tiles == columns * rows) Finish();
}

void Sheets::Finish() {
  if (tiles == 0) return;
  // Rounds up, so 7 pictures in 5 columns keep (7 + 4) / 5 = 2 rows; the height below is cut to
  // match.
  const int rowsUsed = (std::exchange(tiles, 0) + columns - 1) / columns;
  sheet.height = sheet.height / rows * rowsUsed;
  const std::filesystem::path file = folder / fmt::format("{}-{:02}.png", name, ++written);
  sheet.SavePng(file);
  fmt::print("{}\n", file.string());
}

Ref<Node> NewStage() {
  Scene::Load("");
  Loop::Step();
  Instantiate("gallery_backdrop");
  return Instantiate("gallery_canvas");
}

}  // namespace tovik::gallery
