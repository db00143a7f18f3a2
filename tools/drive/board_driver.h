#pragma once

#include <string>
#include <string_view>

#include "board/core/slot.h"
#include "level_screens/level_scene/game_level_scene.h"

namespace tovik {

/// Plays the board of the running level, for scripts, tests and benchmarks. Whatever fails throws, with the reason.
class BoardDriver {
 public:
  /// Opens the level scene on a level written as in docs/levels.md, for a player at `mainLevel`, and skips the start
  /// animation. The lines `moves`, `stars` and `goals` may be left out. Call `Game::Prepare` first.
  static void StartLevel(std::string_view text, int mainLevel);
  static void StartDocument(const Json& document, int mainLevel);
  static GameLevelScene& Scene();
  static Ref<Slot> Cell(int column, int row);

  /// A real touch, which blocked input swallows. It has been handled when this returns.
  static void TapCell(int column, int row);
  /// The cells on which a tap would spend a move.
  static Slots TappableCells();
  /// What keeps the player from the next move, or the level from its end; empty when nothing does.
  static std::string Unsettled();
  static bool IsSettled();
  /// Steps until nothing does.
  static void Settle(double seconds = 60);

  /// The rows from the top, in the tokens of docs/levels.md; an item without one is its bit in hexadecimal.
  static std::string Describe();
};

}  // namespace tovik
