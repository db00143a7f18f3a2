#include "tests/support/level_test.h"

namespace tovik {
namespace {

using MixedItems = LevelTest;

/// A board of cubes and boosters strewn with blockers of all kinds, under two large items.
std::string MixedLevel(Rng& rng) {
  static const std::vector<std::string_view> kSmall = Split(
      "c1 c3 cr mc ba bar pi pe bs br ho eg gi wm lb st st bb bb du uf uf je oy mo di dx por # rh rv bo dr "
      ".+ .+ .* .* du+ uf+ je+ di+ por+ br* st+ so ha bh f> bm pp");
  static const std::vector<std::string_view> kLarge = Split("gd gd gd gp ts t4 t5 tb");
  std::array<std::array<std::string_view, 9>, 9> rows;
  for (auto& row : rows) {
    for (std::string_view& cell : row) cell = rng.Int(3) == 0 ? rng.Pick(kSmall) : ".";
  }
  for (const int column : {rng.Int(3), rng.Int(4, 8)}) {
    const int top = rng.Int(6);
    rows[top][column] = rows[top][column + 1] = rows[top + 1][column + 1] = "_";
    rows[top + 1][column] = rng.Pick(kLarge);
  }
  std::string text = R"(moves 40
                        colors r b g
                        potions r b g
                        goals orangecube=999 duck=50 ufo=50 penguin=50
                        group 3 drop=8 du uf pe
                        group 4 drop=8 br
                        )";
  for (const auto& row : rows) {
    text += "|";
    for (const std::string_view cell : row) text += fmt::format(" {}", cell);
    text += "\n";
  }
  return text;
}

TEST_F(MixedItems, RandomPlayNeverFreezesTheBoardOrBreaksALargeItemApart) {
  for (uint64_t seed = 1; seed <= 12 && !HasFailure(); ++seed) {
    Rng rng(seed);
    const std::string level = MixedLevel(rng);
    SCOPED_TRACE(level);
    SeedRandom(seed);
    Start(level);
    for (int round = 0; round < 5; ++round) {
      PlayRandomly(5, rng.Next(), seed % 2 == 0);
      int placeholders = 0;
      for (const Ref<Slot> cell : LevelManager::slots) {
        if (Game().isFinish || cell->ShapeBit() != Const::ITEM_PLACE) continue;
        EXPECT_LT(Distance(cell->shape->GetPosition(), cell->Position().Xy()), 0.8f) << Board();
        ++placeholders;
      }
      EXPECT_EQ(placeholders % 3, 0) << Board();
    }
  }
}

}  // namespace
}  // namespace tovik
