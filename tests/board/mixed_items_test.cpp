/*
 * Plays many random but repeatable levels and checks after each few moves that the board still
 * holds together. MixedLevel turns a seeded generator into level text, the test starts that level
 * and plays it in rounds, and ExpectSoundBoard compares the items on the board with the cells that
 * should hold them. A failure prints the seed and the level text, which is enough to play it
 * again. The game's own generator is seeded apart from the one that builds the level.
 */
#include "board/collectors/firecracker.h"
#include "framework/constants/level_state.h"
#include "framework/framework.h"
#include "level_screens/win/win_sequence.h"
#include "tests/support/level_test.h"

namespace tovik {
namespace {

/// A board of cubes and boosters strewn with items of every kind, with two large items, blasters and a wall.
std::string MixedLevel(Rng& rng) {
  // A token that is listed more often is picked more often. The views point into string literals,
  // so they stay valid for as long as the program runs.
  static const std::vector<std::string_view> kSmall = Split(
      "c1 c3 cr mc ba bar pi pe bs br ho eg gi wm lb st st bb bb du uf uf je oy mo di dx por # rh rv bo dr "
      ".+ .+ .* .* du+ uf+ je+ di+ por+ bo+ br* st+ so so ha bh f> f< bm bm pp pp");
  static const std::vector<std::string_view> kLarge = Split("gd gd gd gp ts t4 t5 tb");
  static const std::vector<std::string_view> kWalled = Split("W W W W du@W uf@W bo@W je@W pp@W so@W");
  static const std::vector<std::string_view> kGoals = {"duck=50 ufo=50 penguin=50", "bubble=12 balloon=12 carrot=6",
                                                       "soap=2 bird=5 ufo=50", "frame=3 balloon=20", "greencube=15"};
  std::array<std::array<std::string_view, 9>, 9> rows;
  // Tries random corners until the whole rectangle is free, and writes nothing before that is
  // known. The five calls below cover 16 of the 81 cells, so a free spot is always left.
  const auto place = [&](int width, int height, const std::function<std::string_view(bool isLowerLeft)>& token) {
    for (bool isFree = false; !isFree;) {
      // The bound keeps the rectangle inside the board: a width of 2 gives a left of 0 to 7, so
      // its second column is at most 8.
      const int left = rng.Int(10 - width), top = rng.Int(10 - height);
      isFree = true;
      for (int i = 0; i < width * height; ++i) isFree &= rows[top + i / width][left + i % width].empty();
      for (int i = 0; isFree && i < width * height; ++i) {
        // Cells are numbered row by row from the top, so the lower left one has the index width *
        // (height - 1), which is 2 in a block of two by two. It gets the item's own token.
        rows[top + i / width][left + i % width] = token(i == width * (height - 1));
      }
    }
  };
  for (int i = 0; i < 2; ++i) place(2, 2, [&](bool own) { return own ? rng.Pick(kLarge) : "_"; });
  place(2, 2, [&](bool) { return rng.Pick(kWalled); });
  place(1, 2, [&](bool own) { return !own ? "_" : rng.Int(2) == 0 ? "U" : "D"; });
  place(2, 1, [&](bool own) { return !own ? "_" : rng.Int(2) == 0 ? "L" : "R"; });

  std::string text = fmt::format(R"(moves 25
                                    colors r b g
                                    potions r b g
                                    goals {}
                                    skill ReadyCount=10 ReleaseCount=25 BombType={}
                                    group 3 drop=8 du uf pe
                                    group 4 drop=8 br so pp
                                    define W wall g 6
                                    define U up r 5
                                    define D down b 5
                                    define L left r 4 1
                                    define R right b 4 1
                                    )",
                                 rng.Pick(kGoals), rng.Int(1, 3));
  for (const auto& row : rows) {
    text += "|";
    for (const std::string_view cell : row) {
      // A cell that is still empty becomes a small item once in four times, and otherwise a dot.
      text += fmt::format(" {}", !cell.empty() ? cell : rng.Int(4) == 0 ? rng.Pick(kSmall) : ".");
    }
    text += "\n";
  }
  return text;
}

class MixedItems : public LevelTest {
 protected:
  // Fails if an item has lost its cell, is hidden without being covered, or is out of place, or if
  // a large item no longer has its full set of places.
  static void ExpectSoundBoard() {
    int placeholders = 0, owed = 0;
    for (const Ref<Shape> item : Game().ballRoot->GetAllInChildren<Shape>()) {
      if (!item->IsOnBoard() || item->node->IsDoomed() || item.As<Firecracker>()) continue;
      const Slot& cell = *item->slot;
      SCOPED_TRACE(fmt::format("{} at {} {} of\n{}", item->TypeName(), cell.X, cell.Y, Board()));
      EXPECT_TRUE(cell.shape == item || cell.lockNode == item) << "no cell holds it";
      EXPECT_TRUE(item->node->IsActiveSelf() || cell.isCovered) << "it is hidden";
      // With cells one unit apart, the middle of a two by two item is about 0.71 from its own
      // cell's centre and that of a two-cell item 0.5, so both stay under the limit.
      const float offCentre = Distance(item->GetPosition(), cell.Position().Xy());
      EXPECT_LT(offCentre, 0.8f);
      // Places are sorted out first because they report their owner's position and would otherwise
      // be taken for large items themselves.
      if (item->bit == Const::ITEM_PLACE) {
        ++placeholders;
      } else if (offCentre > 0.1f) {
        // A two-cell item needs one place and a block of four needs three. A small item stuck
        // between cells is counted here as well and upsets the balance.
        owed += item->bit == Const::ITEM_CHAMPAGNE ? 1 : 3;
      }
    }
    EXPECT_EQ(placeholders, owed) << Board();
  }
};

TEST_F(MixedItems, RandomPlayNeverFreezesTheBoardOrBreaksALargeItemApart) {
  Start("| r r");
  GetModelData(ModelName::kAdsConfig)["displayConfig"]["switch"].Set("SideRewardSwitch", 0);
  // The seed also picks the mode: its remainder by 3 decides on a side level and its remainder by
  // 2 sets the last argument of PlayRandomly.
  for (uint64_t seed = 1; seed <= 18 && !HasFailure(); ++seed) {
    Rng rng(seed);
    const std::string level = MixedLevel(rng);
    SCOPED_TRACE(fmt::format("seed {}\n{}", seed, level));
    SeedRandom(seed);
    // In a side level the mascot throws by itself.
    KvConst::isInSideLevel = seed % 3 != 0;
    Start(level, 12);
    for (int round = 0; round < 5 && !Game().IsFinish(); ++round) {
      ASSERT_NO_THROW(PlayRandomly(5, rng.Next(), seed % 2 == 0));
      if (!Game().IsFinish()) ExpectSoundBoard();
    }
    const WinSequence& win = Game().Topic<WinSequence>();
    // A lost or unfinished level passes at once, while a won one must open its success window
    // within 90 s.
    EXPECT_TRUE(!win.HasWon() || Loop::RunUntil([&] { return win.isOpenSuccWin; }, 90)) << "the bonus never ends";
  }
}

}  // namespace
}  // namespace tovik
