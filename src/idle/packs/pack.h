#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/solid/mesh.h"

namespace tovik {

/// A building, or the surroundings of one, read from the text that docs/idle.md describes. It is data only, and once
/// read it is known to be complete and of a bounded size.
struct Pack {
  static constexpr size_t kMaxBytes = 256 << 10;
  static constexpr int kMaxPieces = 3000;
  static constexpr int kBricksInPile = 144;
  /// The two groups of surroundings that are more than scenery.
  static constexpr std::string_view kPile = "bricks", kGround = "ground";

  struct Error : std::invalid_argument {
    Error(int line, const std::string& fault) : invalid_argument(fault), line(line) {}
    int line;
  };

  enum class Kind { Building, Surroundings };
  enum class Finish { Plain, Edged, Studded };

  struct Piece {
    SolidShape shape;
    /// Takes the unit shape into the world.
    Affine place;
    Color color;
    Finish finish = Finish::Plain;
    bool castsShadow = true;
  };
  struct Group {
    std::string name;
    std::vector<Piece> pieces;
  };
  struct Path {
    float seconds = 0;
    std::vector<Vec3> points;
  };

  /// Throws `Error`.
  static Pack Parse(std::string_view text);

  /// The points called `prefix` + 0, 1, 2 and so on, up to the first that is missing.
  std::vector<Vec3> NumberedPoints(std::string_view prefix) const;

  Kind kind = Kind::Building;
  /// A building's are built from the last to the first.
  std::vector<Group> groups;
  std::map<std::string, Vec3> points;
  std::map<std::string, Path> paths;
};

}  // namespace tovik
