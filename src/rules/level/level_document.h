#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace tovik {

using CellProperties = std::map<std::string, std::string, std::less<>>;

/// The JSON of a level, read into types and checked. Levels can be downloaded, so nothing in one is trusted: whatever
/// this accepts, the game can play without indexing out of range.
struct LevelDocument {
  static constexpr int kMaxWidth = 9;
  static constexpr int kMaxGoals = 4;

  struct Cell {
    int id = 0;
    bool hasBubble = false;
    CellProperties properties;
    /// The lock bit of whichever of the keys "Frame" and "wall" comes first among the properties; 0 for neither.
    int firstLockProperty = 0;
  };
  struct Group {
    std::string name;
    bool useForDrop = false;
    int ratio = 0;
    /// Empty for every column.
    std::vector<int> columns;
    std::vector<int> ids, ratios;
    std::string barrelWeights;
  };
  struct Goal {
    std::string name;
    int count = 0;
  };

  /// Throws with the reason when the document is refused.
  static LevelDocument Read(const Json& json);

  /// Row 0 is the bottom. Above the board come the separator row and the queue rows.
  const Cell& At(int column, int row) const { return cells.at(column + width * (rows - 1 - row)); }
  /// Throws unless some goal asks for anything: without one a level is over before its first move, and waits for that
  /// move forever. Only for downloads: the boards of tests and tools need no goal.
  void RequireGoal() const;
  /// The first group of that name, or null.
  const Group* FindGroup(std::string_view name) const;

  int width = 0, rows = 0, boardHeight = 0, moveCount = 0;
  std::vector<float> stars;
  std::vector<Goal> goals;
  /// Top row first.
  std::vector<Cell> cells;
  std::vector<Group> groups;
  std::vector<int> _potionColorData;
  /// -1 without a glimmer.
  int _glimmerMove = -1;
  std::vector<std::vector<int>> glimmerList;
};

}  // namespace tovik
