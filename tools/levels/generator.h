#pragma once

#include <string>
#include <vector>

#include "tools/levels/composer.h"
#include "tools/levels/level_files.h"
#include "tools/levels/level_id.h"

namespace tovik::levels {

/// Makes the levels that are not written by hand. A level depends only on its number, the layouts and the game's rules.
class Generator {
 public:
  explicit Generator(std::vector<Motif> motifs) : motifs(std::move(motifs)) {}

  /// The tuned source of the level, with a board unlike those of `takenBoards`.
  std::string Generate(LevelId id, const BoardSet& takenBoards) const;

 private:
  Recipe Choose(LevelId id, int attempt) const;

  std::vector<Motif> motifs;
};

}  // namespace tovik::levels
