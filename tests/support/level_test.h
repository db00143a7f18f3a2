#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "tools/drive/board_driver.h"

namespace tovik {

/// The real level scene on a level written as in docs/levels.md, offline and without a window:
///
///     Start(R"(goals crate=1
///              | b b  g
///              | r r  c2)");
///     Move(0, 0);
///     EXPECT_EQ(State(2, 0), 1);
///
/// Cells are (column, row) from the lower left. Without a line of their own there are 30 moves and a goal out of reach.
/// A board without a pair is shuffled, as in the game, unless the test calls `NoShuffles` after `Start`.
class LevelTest : public testing::Test {
 protected:
  void Start(std::string_view levelText, int playerLevel = 30);
  /// From now on cubes stay where they land, pair or not.
  void NoShuffles();

  /// A real touch; the move has begun when it returns.
  static void Tap(int column, int row) { BoardDriver::TapCell(column, row); }
  /// Steps until the board is at rest with every counter at 0 and input free, or the level is over. Throws otherwise.
  static void Settle() { BoardDriver::Settle(); }
  /// `Tap` and `Settle`.
  static void Move(int column, int row);
  /// A hit that no move pays for, as from a booster or a prop.
  static void Strike(int column, int row, const Hit& hit) { LevelManager::TryUseShape(Cell(column, row), hit); }
  /// Makes random moves until there have been that many, none is possible or the level is over. It settles after each
  /// and checks that every item is where its cell is. An impatient player also taps while things move.
  static void PlayRandomly(int moves, uint64_t seed, bool impatient = false);

  static GameLevelScene& Game() { return BoardDriver::Scene(); }
  static Ref<Slot> Cell(int column, int row) { return BoardDriver::Cell(column, row); }
  /// Of the cell's item; -1 when it is empty.
  static int Bit(int column, int row) { return Cell(column, row)->ShapeBit(); }
  static int State(int column, int row) { return Cell(column, row)->shape->GetCurrentState(); }
  /// None when the cell holds something else.
  template <class T>
  static Ref<T> Item(int column, int row) {
    return Cell(column, row)->shape.As<T>();
  }
  /// How many items and locks of that type bit there are.
  static int Count(int typeBit);
  /// Such as "r g\nb #\n"; see `BoardDriver::Describe`.
  static std::string Board() { return BoardDriver::Describe(); }
  /// What is left of the goal with that item name, such as "Crate".
  static int GoalLeft(std::string_view itemName);
  /// Whether that sound effect has been played lately.
  static bool Heard(std::string_view sound);

  /// All points credited since `Start`.
  int score = 0;

 private:
  bool prepared = false;
};

}  // namespace tovik
