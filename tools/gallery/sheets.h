#pragma once

#include <filesystem>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/scene/node.h"

namespace tovik::gallery {

/// Numbered contact sheets, filled row by row with labelled pictures of the scene.
class Sheets {
 public:
  Sheets(std::filesystem::path folder, std::string name, Vec2 tilePixels, int columns, int rows)
      : folder(std::move(folder)), name(std::move(name)), tilePixels(tilePixels), columns(columns), rows(rows) {}

  /// Gives the screen the shape of a tile.
  void FitScreen() const;
  /// Adds what the screen shows now.
  void AddScreen(const std::string& label);
  /// Writes the sheet in hand and prints its path.
  void Finish();

 private:
  std::filesystem::path folder;
  std::string name;
  Vec2 tilePixels;
  int columns, rows;
  Bitmap sheet;
  int tiles = 0, written = 0;
};

/// Empties the scene and gives the canvas of a new one with a plain backdrop.
Ref<Node> NewStage();

}  // namespace tovik::gallery
