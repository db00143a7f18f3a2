/*
 * Builds small boards from text and checks the rules they share: which cells an area covers, how
 * cubes are refilled, grouped and shuffled, how targets are picked, and how holds, delayed work
 * and pooled items end. The text lists the top row first, but Cell(column, row) counts rows from
 * the bottom. Start lays out the board, Loop::Run lets its time pass, and the expectations read
 * the shared managers. Because those managers outlive a single board, several tests check that
 * nothing of one use or one board leaks into the next.
 */
#include <fmt/ranges.h>

#include "board/core/shuffle_animation.h"
#include "engine/audio/audio.h"
#include "engine/render/draw_order.h"
#include "framework/constants/notices/board.h"
#include "rules/board/shape_music_manager.h"
#include "rules/collectors/collect_item_manager.h"
#include "rules/resources/resource_manager.h"
#include "rules/resources/shape_factory.h"
#include "tests/support/level_test.h"

namespace tovik {
namespace {

using BoardRules = LevelTest;

/// Whether some drawing of the item, as its masks cut it, would cover this point of the world.
bool DrawsAt(const Shape& shape, Vec2 point) {
  // Only drawings that are currently visible are collected. An entry belongs to the item if the
  // item's node is the drawable's own node or one of its parents.
  DrawOrder order;
  order.Collect(DrawOrder::Include::Visible);
  for (size_t i = 0; i < order.Count(); ++i) {
    const DrawOrder::Entry& entry = order[i];
    Ref<Node> owner = entry.drawable->node;
    while (owner && owner != shape.node) owner = owner->Parent();
    // A point exactly on a cut still counts as drawn, and an entry without cuts covers it without
    // further checks. Only the cuts are tested, not the outline of the drawing itself.
    const auto keeps = [point](const HalfPlane& cut) { return cut.Depth(point) >= 0; };
    if (owner && std::ranges::all_of(order.Cuts(entry), keeps)) return true;
  }
  return false;
}

// A cell is written as its column and then its row, so "12 " is column 1, row 2. The order is that
// of the list, which makes the order part of what the tests compare.
std::string Names(const Slots& cells) {
  std::string text;
  for (const Ref<Slot> cell : cells) text += fmt::format("{}{} ", cell->X, cell->Y);
  return text;
}

TEST_F(BoardRules, NeighbourhoodsStopAtTheEdgesAndAreasLeaveOutHoles) {
  Start(R"(| . . . .
           | . # . .
           | . . . .)");
  // The cell lies on the top row, so there is no neighbour above. The hole at 11 is listed all the
  // same; it is the areas further down that leave it out.
  EXPECT_EQ(Names(LevelManager::GetNeighborSlots(Cell(1, 2))), "02 22 11 ");
  EXPECT_EQ(Names(LevelManager::GetAroundSlots(Cell(0, 0), 1)), "00 01 10 ");
  EXPECT_EQ(Names(LevelManager::GetDiamondAroundSlots(Cell(0, 0), 2)), "00 01 02 10 20 ");
  // The corner is the two-by-two square that reaches right and up from the cell, without the cell
  // itself. From 02 on the top row only 12 remains; from 20 it is 21, 30 and 31.
  EXPECT_EQ(Names(LevelManager::GetCornerSlots(Cell(0, 2)->index)), "12 ");
  EXPECT_EQ(Names(LevelManager::GetCornerSlots(Cell(2, 0)->index)), "21 30 31 ");
  // The row leaves out the cell it starts from, whereas the column below includes it: 21 itself is
  // in the answer downwards.
  EXPECT_EQ(Names(LevelManager::GetRowSlots(Cell(1, 0), Direction::Right)), "20 30 ");
  EXPECT_EQ(Names(LevelManager::GetColSlots(Cell(2, 1), Direction::Down)), "20 21 ");

  // The last argument stretches the square by one to the right and the top: columns and rows 0 to
  // 1 become 0 to 2, without the hole at 11.
  EXPECT_EQ(Names(LevelManager::GetAroundSlots(Cell(0, 0), 1, false, 1)), "00 01 02 10 12 20 21 22 ");
  EXPECT_EQ(Names(LevelManager::GetDiamondAroundSlots(Cell(1, 1), 2)), "00 01 02 10 12 20 21 22 31 ");

  // The four lists are left, up, right and down, each with the nearest cell first, separated by
  // slashes. No radius means up to the edge, while a radius of 0 means no cells at all, so the two
  // must not be mixed up.
  const auto rays = [](int column, int row, RayFlags dir, std::optional<int> radio = {}) {
    const std::vector<Slots> found = LevelManager::GetSlotInTree(Cell(column, row), dir, radio);
    return Names(found[0]) + "/" + Names(found[1]) + "/" + Names(found[2]) + "/" + Names(found[3]);
  };
  EXPECT_EQ(rays(2, 1, kRaysAll), "11 01 /22 /31 /20 ");
  EXPECT_EQ(rays(2, 1, {1, 0, 0, 1}, 1), "11 ///20 ");
  EXPECT_EQ(rays(0, 2, kRaysUpAndDown), "///01 00 ");
  EXPECT_EQ(rays(2, 1, kRaysAll, 0), "///");

  // A claim holds the cells for the bomb in the centre; one already held stays with its booster.
  Cell(3, 2)->SetUsing(Cell(3, 1));
  LevelManager::GetAroundSlots(Cell(2, 1), 1, true);
  EXPECT_EQ(Cell(2, 2)->useBy, Cell(2, 1));
  EXPECT_TRUE(Cell(2, 2)->IsUsing());
  EXPECT_EQ(Cell(3, 2)->useBy, Cell(3, 1));
}

TEST_F(BoardRules, NewCubesEnterAsAStackAndTheNoticesFollowInOrder) {
  Start("| r g\n| r b\n| r b");
  std::string heard;
  for (const auto notice : {NOTICE_AWARE_SWITCH_STATE, NOTICE_FALL_FINISH_BEFORE, NOTICE_FALL_FINISH}) {
    RegisterListener(notice, Game().node, [&heard, notice] { heard += fmt::format("{} ", notice.name); });
  }
  // The tap clears the three red cubes of the left column, so exactly three new ones have to enter
  // there.
  Tap(0, 0);
  Loop::Run(0.2);
  const auto height = [](int row) { return Cell(0, row)->shape->node->Position().y; };
  // Even the lowest newcomer is still above the top cell after 0.2 seconds, and the others follow
  // about one cell apart instead of overlapping.
  EXPECT_GT(height(0), Cell(0, 2)->Position().y);
  EXPECT_NEAR(height(1) - height(0), 1, 0.5);
  EXPECT_NEAR(height(2) - height(1), 1, 0.5);
  // They show only once inside the board, below the top of their column, and whole once they are in.
  const float top = Cell(0, 2)->Position().y + 0.5f;
  for (int row = 0; row < 3; ++row) {
    const Shape& entering = *Cell(0, row)->shape;
    const Vec2 middle = entering.node->Position().Xy();
    // The margin of 0.1 is part of the expectation: a cube whose middle is less than that below
    // the upper edge must not be drawn at its middle yet.
    EXPECT_EQ(DrawsAt(entering, middle), middle.y < top - 0.1f) << row;
  }
  Loop::Run(2);
  const Shape& landed = *Cell(0, 2)->shape;
  // A point 0.45 above the middle is just inside the cell's half height of 0.5, so the mask must
  // no longer cut the landed cube there.
  EXPECT_TRUE(DrawsAt(landed, landed.node->Position().Xy() + Vec2(0, 0.45f)));
  Settle();
  EXPECT_EQ(heard, "NOTICE_AWARE_SWITCH_STATE NOTICE_FALL_FINISH_BEFORE NOTICE_FALL_FINISH ");
}

TEST_F(BoardRules, TheDreamDifficultyLeansTheRefillTowardsTheNeighboursColour) {
  Start("| r r");
  GetModelData(ModelName::kUserInfo)["difficultyData"].Set("isOpen", true).Set("loseTime", 1).Set("playTimes", 1);
  // Both shares are (6 × repeat + 0.25) / 7, so a repeat of 1 gives about 0.89 blue cubes and a
  // repeat of 0 about 0.04. With 600 draws the spread is at most about 0.013, well within the
  // allowed 0.05.
  for (const auto& [repeat, share] : {std::pair(1., 6.25 / 7), std::pair(0., 0.25 / 7)}) {
    GetModelData(ModelName::kDifficultConfig)
        .Set("diff_dream_config", Json::Object({{"diffData", Json::Array({repeat})}}));
    // The refilled cell 11 has blue to its left and below it, so blue is the neighbours' colour.
    // The setting is stored before the board starts.
    Start("colors y r b g\n| b y c1\n| r b r");
    constexpr int kDraws = 600;
    int blue = 0;
    for (int i = 0; i < kDraws; ++i) {
      const Ref<Shape> cube = FallManager::CreateCube(-1, Cell(1, 1), 1);
      blue += cube->bit == Const::BALL_BLUE;
      // Each cube is taken away at once, so that 600 draws do not pile up on the board and all of
      // them meet the same neighbours.
      cube->Remove();
    }
    EXPECT_NEAR(1. * blue / kDraws, share, 0.05);
  }
}

TEST_F(BoardRules, ABoardWithoutAPairIsShuffledForFreeUntilTwoCubesTouch) {
  for (const std::string_view board : {"| y r b\n| g bo p\n| o rh y", "| # r b\n| y # p"}) {
    SCOPED_TRACE(board);
    Start(board);
    ASSERT_TRUE(Loop::RunUntil(LevelManager::IsInShuffle, 2));
    // The shuffle takes about 1.6 seconds: at this point it still blocks input, and 0.2 seconds
    // later everything must have come to rest.
    Loop::Run(1.4);
    EXPECT_TRUE(Game().IsSwallowing());
    EXPECT_TRUE(Heard("booster_dice"));
    Loop::Run(0.2);

    EXPECT_EQ(BoardDriver::Unsettled(), "");
    for (const Ref<Slot> cell : LevelManager::slots) {
      if (!cell->IsBall()) continue;
      EXPECT_EQ(cell->shape->node->LocalPosition(), cell->node->LocalPosition());
      EXPECT_FALSE(cell->shape->node->Get<ShuffleAnimation>()) << "the glide leaves the cube when it has arrived";
    }
    // UpdateGroups answers true when no pair exists, so false here means that two cubes touch. The
    // two yellow cubes are still two: colours change places but are not remade.
    EXPECT_FALSE(LevelManager::UpdateGroups());
    EXPECT_EQ(Count(Const::BALL_YELLOW), 2);
    // In the first board this cell holds the bomb and in the second a hole; the shuffle must have
    // put no cube in either.
    EXPECT_FALSE(Cell(1, LevelManager::gridHeight - 2)->IsBall());
    EXPECT_EQ(Game().moveCount, 30);
  }
}

/// The groups of two or more that a walk of the board at rest finds, each as its sorted cells, sorted.
std::vector<std::string> GroupsOnTheBoard() {
  // Normal items share the key 0 and so group with one another whatever they are, while a cube
  // goes by its colour bits. Anything else gets -1: it starts no group, and as no start has that
  // key it joins none either.
  const auto keyOf = [](const Ref<Slot>& cell) {
    return cell->IsNormalItem() ? 0 : cell->IsBall() ? cell->ShapeBit() : -1;
  };
  std::vector<std::string> found;
  std::vector<bool> seen(LevelManager::slots.size());
  for (const Ref<Slot> start : LevelManager::slots) {
    if (seen[start->index] || keyOf(start) < 0) continue;
    std::vector<std::string> names;
    Slots open{start};
    // Cells are marked when they are put on the list, not when they are taken off, so a cell
    // reached from two sides is named once.
    seen[start->index] = true;
    while (!open.empty()) {
      const Ref<Slot> cell = open.back();
      open.pop_back();
      names.push_back(fmt::format("{}{}", cell->X, cell->Y));
      for (const Ref<Slot> next : LevelManager::GetNeighborSlots(cell)) {
        if (!seen[next->index] && keyOf(next) == keyOf(start)) open.push_back(next), seen[next->index] = true;
      }
    }
    // The walk meets cells in an order of its own. Sorting the names here and the groups at the
    // end lets the result be compared with the game's search.
    std::ranges::sort(names);
    if (names.size() > 1) found.push_back(fmt::format("{}", fmt::join(names, " ")));
  }
  std::ranges::sort(found);
  return found;
}

/// The groups of the last search, as `GroupsOnTheBoard` writes them, and every cell's hint.
std::pair<std::vector<std::string>, std::string> LastSearch() {
  std::vector<std::string> groups;
  for (const Slots& group : LevelManager::Groups()) {
    // The first empty group ends the search's result; entries after it are not looked at.
    if (group.empty()) break;
    std::vector<std::string> names;
    for (const Ref<Slot> cell : group) names.push_back(fmt::format("{}{}", cell->X, cell->Y));
    std::ranges::sort(names);
    groups.push_back(fmt::format("{}", fmt::join(names, " ")));
  }
  std::ranges::sort(groups);
  std::string hints;
  for (const Ref<Slot> cell : LevelManager::slots)
    hints += fmt::format("{:x} ", cell->shape ? cell->shape->groupType : 0);
  return {groups, hints};
}

TEST_F(BoardRules, TheGroupsAndHintsFollowTheBoardFromMoveToMoveAndComeBackWhenCleared) {
  // Many colours leave groups without hints; three make hints and boosters.
  for (const std::string_view colours : {"", "colors r g b\n"}) {
    SCOPED_TRACE(colours);
    std::string field = fmt::format("moves 99\n{}", colours);
    for (int row = 0; row < 7; ++row) field += "| . . . . . . .\n";
    Start(field);
    // The fixed seed repeats the same choices for the same board, so a failure can be traced by
    // its move number.
    Rng player(3);
    for (int move = 0; move < 12 && !Game().IsFinish(); ++move) {
      SCOPED_TRACE(fmt::format("after move {}\n{}", move, Board()));
      const auto searched = LastSearch();
      EXPECT_EQ(searched.first, GroupsOnTheBoard());
      // Clearing and searching the unchanged board must give the same groups and hints. A hint
      // that was left behind or not set again would show as a difference.
      LevelManager::ClearGroup();
      LevelManager::UpdateGroups();
      EXPECT_EQ(LastSearch(), searched) << "a search after the hints were taken away sets them again";
      const Ref<Slot> cell = player.Pick(BoardDriver::TappableCells());
      Move(cell->X, cell->Y);
    }
  }
}

TEST_F(BoardRules, ColoursWithoutAPairAreFirstMadeOneAndOnlyAskedShufflesMove) {
  Start("| y r b g");
  // Keeps the board from shuffling by itself, so that only the calls below can move anything.
  NoShuffles();
  const auto shapes = [] {
    std::vector<Ref<Shape>> row;
    for (int column = 0; column < 4; ++column) row.push_back(Cell(column, 0)->shape);
    return row;
  };
  const std::vector<Ref<Shape>> before = shapes();
  ASSERT_TRUE(LevelManager::UpdateGroups(true)) << "no cube has a partner";
  // Neither call is a request to shuffle, so the cubes must be the very same objects in the same
  // places.
  LevelManager::ShuffleCubes();
  LevelManager::ShuffleAllCubes(false);
  EXPECT_EQ(shapes(), before);

  // No two colours match, so moving cubes could not make a pair. This call therefore only
  // recolours the second cube to yellow, and it takes the next one to start the movement.
  LevelManager::ShuffleAllCubes(true);
  EXPECT_FALSE(LevelManager::IsInShuffle());
  EXPECT_FALSE(Game().IsSwallowing());
  EXPECT_EQ(Bit(1, 0), Const::BALL_YELLOW) << "the second cube takes the first one's colour";

  LevelManager::ShuffleAllCubes(true);
  ASSERT_TRUE(LevelManager::IsInShuffle());
  const std::vector<Ref<Shape>> shuffled = shapes();
  LevelManager::ShuffleAllCubes(true);
  EXPECT_EQ(shapes(), shuffled) << "a second shuffle waits for the first";
  Loop::Run(1.6);
  EXPECT_FALSE(LevelManager::IsInShuffle());
  std::vector<int> yellow;
  for (int column = 0; column < 4; ++column) {
    if (Bit(column, 0) == Const::BALL_YELLOW) yellow.push_back(column);
  }
  // The two yellow cubes must end up side by side; any other distance would leave the board
  // without a pair again.
  ASSERT_EQ(yellow.size(), 2u);
  EXPECT_EQ(yellow[1] - yellow[0], 1);
}

TEST_F(BoardRules, RandomPicksPreferPlainCubesAndNeverRepeat) {
  Start("| r r r r r g bo");
  // The single green cube is chosen before the five reds, which form one group.
  EXPECT_EQ(LevelManager::GetRandomNormalCubeInMap(), Cell(5, 0));
  // Each call has to give a cell not given before, and the loop ends when none is left. Five more
  // picks cover the reds, so the bomb in the last cell is not handed out.
  std::set<Ref<Slot>> picked;
  while (const Ref<Slot> cell = LevelManager::GetRandomNormalCubeInMap()) ASSERT_TRUE(picked.insert(cell).second);
  EXPECT_EQ(picked.size(), 5u);
}

TEST_F(BoardRules, AThrowAimsByPriorityThenWeightAndFallsBackToACube) {
  Start("| r r bo g rh");
  const int bomb = GoalTypeOf("Bomb"), rocket = GoalTypeOf("Rocket"), absent = GoalTypeOf("Crate");
  const auto bombsOf200 = [](const std::vector<GoalData>& goals) {
    int count = 0;
    for (int i = 0; i < 200; ++i) {
      // The call removes goals that cannot be aimed at from the list it gets, so each of the 200
      // throws needs a copy.
      std::vector<GoalData> list = goals;
      count += LevelManager::GetTovikSkillSlot(list) == Cell(2, 0);
    }
    return count;
  };
  // The goals read as type, priority, weight. The crate has the highest priority but is not on the
  // board, so the bomb at priority 1 wins all 200 throws over the rocket at 0, whose weight of 99
  // does not help.
  EXPECT_EQ(bombsOf200({{absent, 2, 9}, {bomb, 1, 1}, {rocket, 0, 99}}), 200);
  EXPECT_EQ(bombsOf200({{bomb, 0, 1}, {rocket, 0, 1}}), 200);
  // Within one priority the place in the list matters as well as the weight: with weights 1 and 1
  // the first goal gets all 200 throws, with 1 and 3 about half.
  EXPECT_NEAR(bombsOf200({{bomb, 0, 1}, {rocket, 0, 3}}), 100, 30);
  std::vector<GoalData> list = {{absent, 2, 9}, {bomb, 1, 1}};
  LevelManager::GetTovikSkillSlot(list);
  EXPECT_EQ(list.size(), 1u) << "a goal without a cell to aim at is not tried again";
  list = {{absent, 0, 1}};
  EXPECT_TRUE(LevelManager::GetTovikSkillSlot(list)->IsBall());
  EXPECT_TRUE(list.empty());
}

TEST_F(BoardRules, WhatWasMeantForOneUseOfAPooledThingSparesTheNext) {
  Start("| r r g");
  const Ref<Node> first = ShapeFactory::CreateEffect("effectBreak", 0.2f);
  ShapeFactory::Recycle(first);
  // The pool hands out the same node again, this time for 5 seconds. The 0.2 seconds of its first
  // use must not switch it off early.
  ASSERT_EQ(ShapeFactory::CreateEffect("effectBreak", 5), first);

  const Ref<Shape> cube = Cell(2, 0)->shape;
  const ShapeLease lease(cube);
  // Replacing the shape ends this use of the cube, though the pool returns the same object for the
  // blue one. The delayed call then belongs to a use that is over and must not run, and the lease
  // must read as ended.
  cube->Later(0.2f, [] { ADD_FAILURE(); });
  Cell(2, 0)->ReplaceShape(Const::BALL_BLUE);
  ASSERT_EQ(Cell(2, 0)->shape, cube);

  // Half a second is past both 0.2-second delays but well short of the effect's 5 seconds.
  Loop::Run(0.5);
  EXPECT_TRUE(first->IsActiveInHierarchy());
  EXPECT_FALSE(lease);
}

TEST_F(BoardRules, ASoundThatManyItemsAskForInOneFramePlaysOnceInThatFrame) {
  Start("| r g");
  Loop::Step();
  const auto plays = [] {
    std::vector<std::string> names;
    for (const std::string& name : Audio::RecentEffects())
      if (name.starts_with("item_")) names.push_back(name);
    Audio::ClearRecentEffects();
    return names;
  };
  // Empties the record of what starting the level has played, so that only the requests below are
  // counted.
  plays();
  for (int item = 0; item < 20; ++item) ShapeMusicManager::PlayEffect("item_balloon");
  ShapeMusicManager::PlayEffect("item_wall_collect");
  ShapeMusicManager::PlayEffect("item_balloon");
  // Requests wait until the next step of the loop. There each name plays once, in the order first
  // asked for: 22 requests become two sounds, and the balloon may play again one frame later.
  EXPECT_TRUE(plays().empty());
  Loop::Step();
  EXPECT_EQ(plays(), (std::vector<std::string>{"item_balloon", "item_wall_collect"}));
  ShapeMusicManager::PlayEffect("item_balloon");
  Loop::Step();
  EXPECT_EQ(plays(), std::vector<std::string>{"item_balloon"});
}

TEST_F(BoardRules, AHoldOnTheMoveLetsGoOnceWhenItEndsAndWithTheItemThatKeepsIt) {
  Start("| r g y\n| r b y\n| b g r");
  NoShuffles();
  Settle();
  {
    MoveHold inUse = FallManager::CollectUseItem(Cell(0, 0), "in the test");
    EXPECT_EQ(FallManager::Unfinished(), "in-use:in the test@0,0");
    MoveHold moved = std::move(inUse);
    // The hold has moved on to another owner, so releasing the emptied one must not end it. It
    // ends with the block, when its new owner is destroyed.
    inUse.Release();
    EXPECT_TRUE(moved);
    EXPECT_TRUE(FallManager::IsUsingItem());
  }
  EXPECT_FALSE(FallManager::IsUsingItem());

  // A hold let go of twice takes nothing from another on the same cell.
  // A full collector keeps the level's outcome open until it has acted.
  MoveHold full = CollectItemManager::AddCollecting(Cell(0, 1));
  EXPECT_EQ(FallManager::Unfinished(), "collect:collector@0,1");
  CollectItemManager::SubCollecting(full);
  EXPECT_FALSE(CollectItemManager::IsCollecting());

  // Two holds block the same cell. Letting go of the first twice must count once, so the cell
  // stays closed until the second is released as well.
  MoveHold first = Cell(1, 1)->RejectsFallInside("first"), second = Cell(1, 1)->RejectsFallInside("second");
  Slot::AcceptsFallInside(first);
  Slot::AcceptsFallInside(first);
  EXPECT_FALSE(first);
  EXPECT_FALSE(Cell(1, 1)->CanFallIn());
  second.Release();
  EXPECT_TRUE(Cell(1, 1)->CanFallIn());

  // The end of one booster's work lets go of its own stop, not another's.
  MoveHold mine = FallManager::StopFall("mine"), theirs = FallManager::StopFall("theirs");
  FallManager::StartFall(mine);
  EXPECT_EQ(FallManager::Unfinished(), "stop:theirs");
  // StartRunning does not override a stop that someone still holds; the falls resume only when the
  // last holder lets go.
  FallManager::StartRunning();
  EXPECT_FALSE(FallManager::CanFall());
  theirs.Release();
  EXPECT_TRUE(FallManager::CanFall());

  // Holds that a step of the work ends go then; an item's holds end when it leaves the board, and the move with them.
  LevelManager::After(0.5f,
                      [hold = Share(FallManager::CollectTouchedCube(Touched::Item, "timed"))] { hold->Release(); });
  LevelManager::After(0.5f,
                      [hold = Share(FallManager::Hold(HoldKind::Loss, "strike on its way"))] { hold->Release(); });
  // Keep ties the hold to the item, so no code has to release it by hand: it ends when the strike
  // below takes the item off the board.
  Cell(2, 2)->shape->Keep(FallManager::CollectTouchedCube(Touched::Item, "kept by the item"));
  // Unfinished work is listed in the order in which it was taken, and the later expectations
  // depend on that as well.
  EXPECT_EQ(FallManager::Unfinished(), "item:timed loss:strike on its way item:kept by the item");
  Loop::Run(0.6);
  EXPECT_TRUE(FallManager::HasTouchedItems());
  EXPECT_FALSE(FallManager::IsLossDelayed());
  Strike(2, 2, {HitKind::ITEM});
  EXPECT_FALSE(FallManager::HasTouchedItems());
  Settle();
  EXPECT_EQ(FallManager::Unfinished(), "");
}

TEST_F(BoardRules, ANewBoardKeepsTheHoldsTakenWhileItIsBuiltAndLetsGoOfTheLastBoards) {
  Start("| r g\n| g r");
  MoveHold older = Cell(0, 0)->RejectsFallInside("on the last board");
  // Starting the game again ends the holds of the previous board, even one whose owner is still in
  // scope here.
  Game().GameStart();
  EXPECT_FALSE(older);
  EXPECT_EQ(FallManager::Unfinished(), "");

  // The scene readies the falls once the board is built, as after an item took a hold while it was made.
  MoveHold built = Cell(1, 1)->RejectsFallInside("while built");
  // Init runs after the items are made, so it must not clear the holds they already took, or their
  // cells would open too early.
  FallManager::Init(LevelManager::slots.front()->Position().y + LevelManager::gridHeight);
  EXPECT_TRUE(built);
  EXPECT_EQ(FallManager::Unfinished(), "cell:while built@1,1");
  built.Release();
  EXPECT_TRUE(Cell(1, 1)->CanFallIn());
}

TEST_F(BoardRules, WhatTheBoardPutsOffOutlivesItsItemsButNotTheBoard) {
  Start("| r g\n| g r");
  int ran = 0;
  LevelManager::After(0.2f, [&ran] { ++ran; });
  // The delayed call hangs on the board and not on a shape, so removing all shapes must not cancel
  // it. The second one is dropped by the new start, which leaves the count at 1.
  for (const Ref<Slot> cell : LevelManager::slots) cell->RemoveShape();
  Loop::Run(0.3);
  EXPECT_EQ(ran, 1);
  LevelManager::After(0.2f, [&ran] { ++ran; });
  Game().GameStart();
  Loop::Run(0.3);
  EXPECT_EQ(ran, 1);
}

TEST_F(BoardRules, AnItemBitThatNamesNoItemLeavesTheCellEmptyAndIsRecorded) {
  Start("| r g");
  Cell(1, 0)->ReplaceShape(Const::BALL_BARREL);
  EXPECT_TRUE(Cell(1, 0)->IsEmpty());
  EXPECT_EQ(Errors::Take(), std::vector<std::string>{"GetShape::No Shape 0xd00"});
}

TEST_F(BoardRules, TheFactoryReadsTheKindColourAndLayersOfABitAndALockAlone) {
  Start("| r* g c1");
  const struct {
    int bit;
    bool lock;
    int madeBit;
  } cases[] = {{0, false, -1},          {0x10, false, -1},       {0x30, false, -1},   {0x201, false, 0x200},
               {0x1003, false, 0x1003}, {0x4002, false, 0x4002}, {0x312, true, 0x10}, {0x200, true, -1},
               {0x4302, false, 0x4302}, {0x4100, false, 0x4100}};
  // A madeBit of -1 means that nothing is made. 0x201 comes back as 0x200, without its last digit,
  // whereas 0x1003 keeps it. Asked for a lock, 0x312 yields just 0x10, and 0x200 has none to give.
  for (const auto& [bit, lock, madeBit] : cases) {
    const Ref<Shape> made = lock ? ShapeFactory::GetLockShape(bit) : ShapeFactory::GetShape(bit);
    EXPECT_EQ(made ? made->bit : -1, madeBit) << std::hex << bit;
    // The shape goes back to the pool, so the cases leave nothing behind on the board.
    if (made) ShapeFactory::Recycle(made->node);
  }
  EXPECT_TRUE(ShapeFactory::GetPrefab("Cube"));
  EXPECT_TRUE(ShapeFactory::GetPrefab("effectBreak"));
  EXPECT_FALSE(ShapeFactory::GetPrefab("NoSuchThing"));
}

TEST_F(BoardRules, AfterTheReleaseTheFactoryHandsOutNothingUntilTheNextPreload) {
  Start("| r g");
  ResourceManager::Release();
  EXPECT_FALSE(ShapeFactory::GetShape(0x201));
  EXPECT_FALSE(ShapeFactory::CreateEffect("effectBreak", 1));
  // Bit 0 asks for nothing and so records no error. The single entry below comes from 0x201,
  // written there as 513, with 512 as the part that names the item.
  EXPECT_FALSE(ShapeFactory::GetShape(0));
  EXPECT_EQ(Errors::Take(),
            std::vector<std::string>{"shapeObj is not in gameObjectPool bit : 513 shapeBit : 512 res : Cube"});
  // Preloading fills the pools again, after which the same two requests succeed.
  EXPECT_TRUE(ResourceManager::Preload("game"));
  const Ref<Shape> cube = ShapeFactory::GetShape(0x201);
  ASSERT_TRUE(cube);
  ShapeFactory::Recycle(cube->node);
  EXPECT_TRUE(ShapeFactory::CreateEffect("effectBreak", 1));
}

}  // namespace
}  // namespace tovik
