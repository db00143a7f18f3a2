/*
 * Plays levels on the real board. `Start` loads a level and begins to count its points, and each
 * move is a tap followed by settling, so checks see a board at rest. `PlayRandomly` repeats this
 * with random taps and compares items with cells after each move.
 */
#include "tests/support/level_test.h"

#include "app/game.h"
#include "engine/audio/audio.h"
#include "framework/constants/notices/board.h"
#include "level_screens/level_scene/end_of_turn.h"
#include "rules/goals/collection_manager.h"

namespace tovik {
namespace {

// An item must point back to the cell that holds it, and must also be drawn there.
void ExpectItemsInPlace() {
  for (const Ref<Slot> cell : LevelManager::slots) {
    if (cell->IsEmpty()) continue;
    const Shape& item = *cell->shape;
    const bool inPlace = item.IsOnBoard() && item.slot == cell &&
                         Distance(item.node->LocalPosition(), cell->node->LocalPosition()) < 0.01f;
    EXPECT_TRUE(inPlace) << "at " << cell->X << " " << cell->Y << " of\n" << BoardDriver::Describe();
  }
}

}  // namespace

void LevelTest::Start(std::string_view levelText, int playerLevel) {
  // A second `Start` in the same test loads another level but does not prepare the game again.
  if (!std::exchange(prepared, true)) tovik::Game::Prepare({.offline = true});
  BoardDriver::StartLevel(levelText, playerLevel);
  score = 0;
  // The level's node owns the listener, so this has to follow `StartLevel`.
  RegisterListener(NOTICE_ADD_SCORE, Game().node, [this](int points) { score += points; });
}

void LevelTest::NoShuffles() { Game().Topic<EndOfTurn>().shuffles = false; }

void LevelTest::Move(int column, int row) {
  Tap(column, row);
  Settle();
}

void LevelTest::PlayRandomly(int moves, uint64_t seed, bool impatient) {
  Rng player(seed);
  const auto tapAny = [&](const Slots& cells) {
    const Ref<Slot> cell = player.Pick(cells);
    Tap(cell->X, cell->Y);
  };
  Settle();
  // Stops at the first failure, so that one misplaced item does not fill the log with later
  // boards.
  for (int move = 0; move < moves && !Game().IsFinish() && !HasFailure(); ++move) {
    const Slots cells = BoardDriver::TappableCells();
    if (cells.empty()) return;
    tapAny(cells);
    // These taps draw from all cells, not only the tappable ones, and come while the board may
    // still be moving.
    for (int taps = impatient ? player.Int(8) : 0; taps > 0 && !Game().IsFinish(); --taps) {
      Loop::Run(player.Float(0, 0.5f));
      tapAny(LevelManager::slots);
    }
    Settle();
    // A level that is over may leave items anywhere, so only a running one is checked.
    if (!Game().IsFinish()) ExpectItemsInPlace();
  }
}

int LevelTest::Count(int typeBit) {
  int count = 0;
  for (const Ref<Slot> cell : LevelManager::slots) {
    // A cell adds up to 2, since its item and its lock may both have the type.
    for (const Ref<Shape> item : {cell->shape, cell->lockNode}) count += item && item->typeBit == typeBit;
  }
  return count;
}

int LevelTest::GoalLeft(std::string_view itemName) {
  return CollectionManager::Instance()->GetGoalCount(GoalTypeOf(itemName));
}

bool LevelTest::Heard(std::string_view sound) { return std::ranges::count(Audio::RecentEffects(), sound) > 0; }

}  // namespace tovik
