/*
 * Follows a collected item from its hit on the board to the goal it counts for, or to a blaster or
 * firecracker that gathers spare cubes. Credit hands CollectionManager an item without needing a
 * matching board, and the flights it starts land while the loop runs. A goal thus has two figures,
 * what is still left and what is already in the air, and the tests check both against each other.
 * The collector registries are shared statics, which the test items join through AddCollector.
 */
#include "board/core/collect_item.h"
#include "engine/render/sorting_group.h"
#include "framework/constants/notices/board.h"
#include "level_screens/info_view/game_info_view.h"
#include "rules/collectors/collect_item_manager.h"
#include "rules/goals/collect_animation.h"
#include "rules/goals/collection_manager.h"
#include "rules/goals/goal_item.h"
#include "rules/goals/goal_row.h"
#include "rules/resources/shape_factory.h"
#include "tests/support/level_test.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

/// An item of any goal, which flies as an effect or else as the goal's icon.
struct Piece final : Shape {
  // Goal and effect are read when the item is collected, so they have to be set before it is
  // handed to the manager.
  int GetGoalType() const override { return GoalTypeOf(goal); }
  Ref<Node> GetGoalNode() override {
    return effect.empty() ? Shape::GetGoalNode() : ShapeFactory::CreateEffectAt(effect, -1, node->Position());
  }
  std::string goal, effect;
};

struct Collector final : CollectItem {
  // Once the items on their way use up the capacity, the collector removes itself from the
  // registry, and the next cube goes to another one.
  void OnCollectItemStart() override {
    if (!IsAvailable()) registry->UnRegister(this);
  }
  // The first count is the tally read by the tests; the second is the collector's own, raised on
  // arrival rather than at the start.
  void OnCollectItemFinish() override {
    ++arrived;
    ++_collectCount;
  }
  CollectorItems* registry = nullptr;
  int arrived = 0;
};

class GoalsTest : public LevelTest {
 protected:
  static CollectionManager& Goals() { return *CollectionManager::Instance(); }
  static std::vector<Ref<GoalItem>> Shown() { return Game().info->GetAllInChildren<GoalItem>(Search::Active); }
  static auto Flights() { return Scene::Root()->GetAllInChildren<FlightMove>(); }

  // The board is four wide, with blues and greens in row 0 and four reds in row 1. Shuffling is
  // turned off so that the cells stay as written.
  void StartWith(std::string_view goals) {
    Start(fmt::format("goals {}\n| r r r r\n| b b g g", goals));
    NoShuffles();
  }
  static void Credit(std::string_view goal, bool flies, std::string_view effect = "") {
    const Ref<Piece> piece = Node::Create("piece")->Add<Piece>();
    piece->goal = goal;
    piece->effect = effect;
    piece->slot = Cell(3, 0);
    piece->node->SetPosition(piece->slot->Position());
    Goals().Collect(piece, flies);
  }
  // The registry must be set before the item is used, since the item calls it when it fills up.
  // The optional id receives the number that Register gave.
  static Ref<Collector> AddCollector(CollectorItems& registry, int order, int capacity, int* id = nullptr) {
    const Ref<Collector> item = Node::Create("collector")->Add<Collector>();
    item->Prepare({0, {{"matchType", "1"}, {"order", std::to_string(order)}, {"capacity", std::to_string(capacity)}}});
    item->registry = &registry;
    const int given = registry.Register(item);
    if (id) *id = given;
    return item;
  }
};

TEST_F(GoalsTest, AllCubesOfATapFlyAndTheLevelIsWonWhenTheLastHasLanded) {
  StartWith("redcube=2");
  const NoticeCount complete(NOTICE_GOAL_COMPLETE), landings(NOTICE_COLLECTION_ANI_FINISH);
  Tap(0, 1);
  EXPECT_EQ(Flights().size(), 4u);
  // Success is foreseen as soon as the flights cover the goal, while the count on display still
  // stands at 2 because nothing has landed.
  EXPECT_TRUE(Goals().CheckSuccess());
  EXPECT_EQ(GoalLeft("SolidColor2"), 2);

  Strike(0, 0, {HitKind::PROP});
  Credit("SolidColor2", true);
  EXPECT_EQ(Flights().size(), 4u) << "a covered goal takes no more, and no goal wants blue";

  // The goal needs 2 but all four cubes fly. It is ticked by the third landing, yet the level must
  // not be reported complete while the fourth is still in the air.
  ASSERT_TRUE(Loop::RunUntil([&] { return landings.count == 3; }, 3));
  EXPECT_TRUE(Shown()[0]->IsOk());
  EXPECT_TRUE(Heard("ui_goal_complete"));
  EXPECT_EQ(complete.count, 0);
  EXPECT_FALSE(Game().IsFinish());

  ASSERT_TRUE(Loop::RunUntil([&] { return landings.count == 4; }, 1));
  EXPECT_EQ(complete.count, 1);
  EXPECT_EQ(GoalLeft("SolidColor2"), 0);
  EXPECT_TRUE(Loop::RunUntil([] { return Game().IsFinish(); }, 2));
}

TEST_F(GoalsTest, AFlightComesFromThePoolOfItsKindAndHoldsTheMoveFromItsItemToItsLanding) {
  StartWith("diamond=3 carrot=2 bird=2");
  constexpr std::string_view kSolid = "SolidColorCollectStrategy";
  // The pool starts empty and offers an animation only after one of that kind has landed.
  EXPECT_EQ(Goals().GetFreeCollectAnimation(kSolid), nullptr);
  Credit("Diamond", true);
  Credit("Bird", true);
  Credit("Carrot", true);
  EXPECT_EQ(FallManager::Unfinished(), "flight:flight@3,0 flight:flight@3,0 flight:leaving@3,0")
      << "only the carrot leaves its hat later";
  ASSERT_TRUE(Loop::RunUntil([] { return Goals().CheckAniIsFinish(); }, 4));
  EXPECT_EQ(FallManager::Unfinished(), "");

  CollectAnimation* const landed = Goals().GetFreeCollectAnimation(kSolid);
  ASSERT_NE(landed, nullptr);
  Credit("Diamond", true);
  EXPECT_FALSE(landed->IsFree()) << "taken again for the next diamond";
  // Taking one animation empties this pool, so the bird and the carrot went back to pools of their
  // own.
  EXPECT_EQ(Goals().GetFreeCollectAnimation(kSolid), nullptr);
}

TEST_F(GoalsTest, TheWaveStartsOnTheSideNearerToTheGoal) {
  StartWith("redcube=20");
  Tap(0, 1);
  Loop::Run(0.15);
  const auto flights = Flights();
  std::vector<bool> waiting(4);
  for (const auto flight : flights) {
    const Vec3 position = flight->node->Position();
    // A flight that has not set off stands exactly on its cell, so exact equality is wanted here.
    // After 0.15 seconds columns 0 and 1 have left and 2 and 3 still wait.
    for (int column = 0; column < 4; ++column)
      waiting[column] = waiting[column] || position == Cell(column, 1)->Position();
  }
  EXPECT_EQ(waiting, std::vector<bool>({false, false, true, true}));
}

TEST_F(GoalsTest, CubesOfAColumnSetOffJustInFrontOfTheRowBeneathTheirGroup) {
  Start("goals redcube=20\n| r b\n| r g\n| r b\n| g y");
  NoShuffles();
  Tap(0, 2);
  // The three reds stand in rows 1 to 3 of one column, so each row has one flight and no entry is
  // overwritten.
  std::map<int, int> orderByRow;
  for (const auto flight : Flights()) {
    // One cell is one unit high; rounding removes the small error of the floating-point positions.
    const auto row = static_cast<int>(std::lround(flight->node->Position().y - Cell(0, 0)->Position().y));
    orderByRow[row] = flight->node->GetOrAdd<SortingGroup>()->SortingOrder();
  }
  EXPECT_EQ(orderByRow, (std::map<int, int>{{1, 12}, {2, 13}, {3, 14}}));
}

TEST_F(GoalsTest, EveryKindOfFlightArrivesAtItsGoalAndCountsOnce) {
  // The last field is the time in seconds that a flight must at least take, which shows that its
  // longer animation was played and not skipped.
  const struct {
    const char *goal, *item, *effect;
    double earliest;
  } kinds[] = {{"diamond", "Diamond", "", 0.3},          {"gift", "Gift", "", 1.3},
               {"duck", "Duck", "effect_duck_fly", 0.3}, {"bird", "Bird", "effect_bread_fly", 1},
               {"carrot", "Carrot", "luobo", 1.3},       {"penguin", "Penguin", "effect_penguin_fly", 1.3},
               {"ufo", "Ufo", "effect_helicopter", 0.8}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.goal);
    // A goal of 2 keeps the level from being won by the single item, and a double count would show
    // as 0 instead of 1.
    StartWith(fmt::format("{}=2", kind.goal));
    Credit(kind.item, true, kind.effect);
    const double start = Clock::Time();
    Vec3 last;
    ASSERT_TRUE(Loop::RunUntil(
        [&] {
          // The condition runs while the loop turns, so last keeps the final position even after
          // the flight is gone.
          for (const auto flight : Flights()) last = flight->node->Position();
          return Goals().CheckAniIsFinish();
        },
        3));
    EXPECT_GT(Clock::Time() - start, kind.earliest);
    EXPECT_LT(Distance(last.Xy(), Shown()[0]->node->Position().Xy()), 0.01);
    Loop::Run(1.2);
    EXPECT_EQ(GoalLeft(kind.item), 1);
    EXPECT_TRUE(Flights().empty());
  }
}

TEST_F(GoalsTest, AHitWithoutAFlightTakesThePlaceOfOneInTheAirButTheMoveStillWaitsForIt) {
  StartWith("diamond=3");
  const int diamond = GoalTypeOf("Diamond");
  const NoticeCount complete(NOTICE_GOAL_COMPLETE);
  Credit("Diamond", true);
  Credit("Diamond", true);
  Loop::Step();
  ASSERT_EQ(Goals().GetActiveCollectAnimationsCount(diamond), 2);
  Credit("Diamond", false);
  // The hit lowers the goal from 3 to 2 and one of the two flights stops counting towards it. That
  // leaves 2 wanted and 1 on the way, hence no success yet, though both flights are still moving
  // and hold the move.
  EXPECT_EQ(GoalLeft("Diamond"), 2);
  EXPECT_EQ(Goals().GetActiveCollectAnimationsCount(diamond), 1);
  EXPECT_FALSE(Goals().CheckSuccess());
  EXPECT_FALSE(Goals().CheckAniIsFinish());

  // So one more may fly, and the last of the three lands on a ticked goal.
  Credit("Diamond", true);
  Loop::Step();
  EXPECT_EQ(Goals().GetActiveCollectAnimationsCount(diamond), 2);
  // Now 2 are wanted and 2 are counted, with three in the air. All three land, but the goal stops
  // at 0 and completes once.
  EXPECT_TRUE(Goals().CheckSuccess());
  Settle();
  EXPECT_EQ(complete.count, 1);
  EXPECT_EQ(GoalLeft("Diamond"), 0);
  EXPECT_EQ(Goals().GetActiveCollectAnimationsCount(diamond), 0);
}

TEST_F(GoalsTest, TheGoalRowNarrowsForTwoGoalsAndFourAreDrawnSmaller) {
  // The soap brings its bubbles as a fourth goal.
  const std::tuple<std::string_view, float, float> cases[] = {{"crate=1", 280, 0.9f},
                                                              {"crate=1 duck=1", 200, 0.9f},
                                                              {"crate=1 duck=1 jelly=1", 280, 0.9f},
                                                              {"soap=1 crate=1 duck=1", 280, 0.7f}};
  for (const auto& [goals, width, scale] : cases) {
    SCOPED_TRACE(goals);
    StartWith(goals);
    EXPECT_EQ(Game().infoView->GoalRoot->node->Size().x, width);
    Loop::Run(3);
    for (const Ref<GoalItem> item : Shown()) EXPECT_FLOAT_EQ(item->node->Scale().x, scale);
  }
}

TEST_F(GoalsTest, TheBubbleGoalOfASoapLevelIsTickedOnlyAfterTheSoap) {
  StartWith("soap=1");
  const Ref<GoalItem> bubbles = Shown().at(0);
  const int bubble = GoalTypeOf("Bubble");
  ASSERT_EQ(bubbles->ItemType(), bubble);
  // Gives the goal one bubble to collect, which the next line takes. Nothing is left then, but the
  // soap could still make more, so the tick has to wait.
  Goals().IncreaseGoal(bubble);
  Credit("Bubble", false);
  EXPECT_FALSE(bubbles->IsOk());

  Goals().IncreaseGoal(bubble);
  Credit("Soap", false);
  // The soap is gone, but the bubble added before it is still open.
  EXPECT_FALSE(Goals().GetCollectComplete());
  Credit("Bubble", false);
  EXPECT_TRUE(bubbles->IsOk());
  EXPECT_TRUE(Goals().GetCollectComplete());

  // A place that is given a goal anew counts it from scratch.
  bubbles->SetItemType("Soap");
  bubbles->SetCount(2, false);
  EXPECT_FALSE(bubbles->IsOk());
}

TEST_F(GoalsTest, SpareCubesFillBlastersInTheirOrderAndThenFirecrackers) {
  StartWith("bluecube=9");
  // The collectors are added against their order, so the result shows that the order value decides
  // and not the time of registering. The firecracker has the lowest value and still comes after
  // both blasters.
  const Ref<Collector> firecracker = AddCollector(CollectItemManager::GetFirecracker(), 0, 5);
  const Ref<Collector> second = AddCollector(CollectItemManager::GetChampgnes(), 2, 3);
  const Ref<Collector> first = AddCollector(CollectItemManager::GetChampgnes(), 1, 2);
  Tap(0, 1);
  Loop::Run(2);
  // Four spare reds arrive: 2 fill the first blaster and 2 go to the second, which has room for 3.
  EXPECT_EQ(std::tuple(first->arrived, second->arrived, firecracker->arrived), std::tuple(2, 2, 0));

  // The first red fills the second blaster and the next goes to the firecracker. The cube of the
  // other colour matches no collector.
  for (const char* cube : {"SolidColor2", "SolidColor2", "SolidColor4"}) Credit(cube, false);
  Loop::Run(2);
  EXPECT_EQ(std::tuple(first->arrived, second->arrived, firecracker->arrived), std::tuple(2, 3, 1));
  EXPECT_EQ(GoalLeft("SolidColor3"), 9);
}

TEST_F(GoalsTest, CollectorsAreNumberedOverBothKindsAndAFullOneGivesWayOnlyOnce) {
  StartWith("bluecube=9");
  CollectorItems &blasters = CollectItemManager::GetChampgnes(), &firecrackers = CollectItemManager::GetFirecracker();
  std::vector<int> ids(4);
  const Ref<Collector> full = AddCollector(blasters, 1, 0, &ids[0]);
  const Ref<Collector> alsoFull = AddCollector(blasters, 2, 0, &ids[1]);
  const Ref<Collector> roomy = AddCollector(blasters, 3, 5, &ids[2]);
  AddCollector(firecrackers, 1, 5, &ids[3]);
  EXPECT_EQ(ids, std::vector<int>({0, 1, 2, 3}));
  // A capacity of 0 makes a collector full from the start. One call passes over a single full
  // collector and returns the next without testing it, so the first call gives alsoFull and the
  // second gives roomy.
  EXPECT_EQ(blasters.GetActiveItem(1), alsoFull);
  EXPECT_EQ(blasters.GetActiveItem(1), roomy);

  // The reset empties the blasters and restarts the numbering at 0, but the firecrackers stay
  // registered.
  CollectItemManager::Instance()->Reset();
  EXPECT_FALSE(blasters.CanBeCollected(1));
  EXPECT_TRUE(firecrackers.CanBeCollected(1));
  EXPECT_EQ(blasters.Register(full), 0);
}

}  // namespace
}  // namespace tovik
