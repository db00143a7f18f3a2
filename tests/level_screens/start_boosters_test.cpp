/*
 * Tests how boosters reach the board when a level starts, whether they come for crowns, were
 * granted in the hall or were chosen by the player. Enter passes on all three, restarts the level,
 * notes the stock and only then sends the notice on which the boosters begin to fly in. The tests
 * compare OnBoard with Paid, since only chosen boosters may cost stock, and watch how long the
 * board stays blocked meanwhile.
 */
#include "board/boosters/combo_item.h"
#include "framework/constants/level_state.h"
#include "framework/constants/notices/play.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "level_screens/facade/game_facade.h"
#include "player/hall_facade/hall_facade.h"
#include "player/props/prop_helper.h"
#include "player/running/game_running_data.h"
#include "rules/board/level_manager.h"
#include "tests/support/level_test.h"
#include "tools/drive/driver.h"

namespace tovik {
namespace {

namespace Id = KvConst::PROP_ID;

constexpr char kCubes[] = R"(| r g b y
                             | g b y r
                             | r r b y)";

class StartBoostersTest : public LevelTest {
 protected:
  /// Starts the level again, as the level-start window would.
  void Enter(std::vector<int> chosen, int crownLevel, std::optional<std::map<int, int>> grant = {}) {
    // The three sources travel by different ways: crowns in the last game's data, grants in
    // beforeData and the choice in the scene request. All are set before the game starts.
    GameRunningData::Instance().lastGameData.crownLevel = crownLevel;
    HallFacade::beforeData = std::move(grant);
    SwitchSceneData request(true, LoadingType::none);
    request.listSelectBooster = std::move(chosen);
    GameFacade::Instance().Start(request, {});
    Loop::Run(0.1);
    // The stock is noted with the scene up but before the notice, so Paid sees whatever is taken
    // from here on.
    stock = Stock();
    SendNotification(NOTICE_STAET_ANI_FINISH);
  }
  using Counts = std::array<int, 3>;
  static Counts OnBoard() { return {Count(Id::ROCKET), Count(Id::BOMB), Count(Id::DISCO)}; }
  static Counts Stock() {
    return {PropHelper::GetPropCount(Id::ROCKET), PropHelper::GetPropCount(Id::BOMB),
            PropHelper::GetPropCount(Id::DISCO)};
  }
  // Positive numbers are boosters taken from the stock since Enter.
  Counts Paid() const { return {stock[0] - Stock()[0], stock[1] - Stock()[1], stock[2] - Stock()[2]}; }

  Counts stock{};
  Driver driver;
};

TEST_F(StartBoostersTest, TheCrownsComeFirstAndOnlyTheChosenArePaid) {
  Start(kCubes);
  // A 0 among the chosen stands for no booster and is passed over.
  Enter({Id::DISCO, 0, Id::ROCKET}, 2);
  Loop::Run(2.1);
  // Two rockets and two bombs come for the crowns while the chosen ones are still due. These then
  // raise the rockets to 3 and add the one disco, and they alone are paid.
  EXPECT_EQ(OnBoard(), (Counts{2, 2, 0}));
  EXPECT_TRUE(Game().IsSwallowing());
  Settle();
  EXPECT_EQ(OnBoard(), (Counts{3, 2, 1}));
  EXPECT_EQ(Paid(), (Counts{1, 0, 1}));
}

TEST_F(StartBoostersTest, TheChosenBoosterComesOnceWhateverWasGranted) {
  // In a tutorial level granted boosters alone leave the chosen one in the stock.
  const struct {
    // The first case passes an empty map, which still counts as a grant that is present. The third
    // and fourth differ in the tutorial because the fourth grants moves besides boosters.
    std::map<int, int> grant;
    int rockets, moves;
    bool comesInTutorial;
  } cases[] = {{{}, 0, 30, true},
               {{{Id::MOVES, 3}}, 0, 33, true},
               {{{Id::ROCKET, 2}, {Id::HAMMER, 1}}, 2, 30, false},
               {{{Id::MOVES, 2}, {Id::ROCKET, 3}}, 3, 32, true}};
  for (const std::string tutorial : {"", "guide\n"}) {
    Start(tutorial + kCubes);
    for (const auto& [grant, rockets, moves, comesInTutorial] : cases) {
      SCOPED_TRACE(fmt::format("{}{} rockets, {} moves", tutorial, rockets, moves));
      // A bomb is added for each case, so the stock can cover the choice whatever the cases before
      // have used.
      PropHelper::ChangePropCount(Id::BOMB, 1);
      Enter({Id::BOMB}, 7, grant);
      Settle();
      const int bombs = tutorial.empty() || comesInTutorial ? 1 : 0;
      EXPECT_EQ(OnBoard(), (Counts{rockets, bombs, 0}));
      EXPECT_EQ(Paid(), (Counts{0, bombs, 0}));
      Loop::Run(2);
      // Granted moves are added to the level's 30, so a grant of 3 gives 33.
      EXPECT_EQ(Game().moveCount, moves);
      // The grant is cleared once used, or the next level would hand it out again.
      EXPECT_FALSE(HallFacade::beforeData);
    }
  }
}

TEST_F(StartBoostersTest, EveryKindFliesInAndHugeCountsAreCut) {
  Start(kCubes);
  Enter({}, 0, {{{Id::ROCKET, 1}, {Id::BOMB, 1}, {Id::DISCO, INT32_MAX}}});
  Settle();
  // The disco's huge count is cut to 9. With one rocket and one bomb that makes the 11 boosters
  // counted below, all of them marked by isBooster.
  EXPECT_EQ(OnBoard(), (Counts{1, 1, 9}));
  const auto granted = std::ranges::count_if(LevelManager::slots, [](Ref<Slot> cell) {
    // Slots can be empty or hold a shape of another class; both give null and are not counted.
    const Ref<ComboItem> booster = cell->shape ? cell->shape.As<ComboItem>() : nullptr;
    return booster && booster->isBooster;
  });
  EXPECT_EQ(granted, 11);
}

TEST_F(StartBoostersTest, ABoosterWithoutACubeOrChosenAsATimedOneCostsNoStock) {
  Start("| r r c1");
  PropHelper::ChangePropCount(Id::ROCKET_FREE, 1, {}, 600);
  // The end times stand in the order rocket, bomb, disco. The rocket's lies ahead, the bomb's 1 is
  // long past but still marks it as timed, and 0 means the disco comes from the stock.
  KvConst::boosterEndTime = {PropHelper::GetRecentFreeItemEndTime(Id::ROCKET_FREE), 1, 0};
  Enter({Id::ROCKET, Id::BOMB, Id::DISCO}, 0);
  Settle();
  // The two cubes take the rocket and the bomb. None is left for the disco, which therefore costs
  // nothing.
  EXPECT_EQ(OnBoard(), (Counts{1, 1, 0}));
  EXPECT_EQ(Paid(), (Counts{0, 0, 0}));
  EXPECT_EQ(PropHelper::GetPropCount(Id::ROCKET_FREE), 0);
}

TEST_F(StartBoostersTest, TheBoardIsGivenBackSoonAfterABoosterThatFindsNoCube) {
  const struct {
    std::string_view board;
    std::vector<int> chosen;
    std::optional<std::map<int, int>> grant;
    double freeAt;
  } cases[] = {{"| c1 c1", {Id::ROCKET}, {}, 0.1 + 0.35},
               {"| r r c1", {Id::ROCKET}, {}, 0.1 + 0.73},
               {"| r r c1", {Id::ROCKET, Id::BOMB, Id::DISCO}, {}, 0.86 + 0.35},
               {"| c1 c1", {Id::ROCKET}, {{{Id::BOMB, 1}}}, 0.35}};
  for (const auto& [board, chosen, grant, freeAt] : cases) {
    SCOPED_TRACE(fmt::format("{} {} chosen, free at {}", board, chosen.size(), freeAt));
    Start(board);
    Enter(chosen, 0, grant);
    // The moment is caught from both sides. With 0.1 + 0.35 the board must still be blocked 0.40
    // seconds after Enter and free at 0.50.
    Loop::Run(freeAt - 0.05);
    EXPECT_TRUE(Game().IsSwallowing());
    Loop::Run(0.1);
    EXPECT_FALSE(Game().IsSwallowing());
    Settle();
    // Once given back, the board must not be blocked again by something that finishes late.
    EXPECT_FALSE(Game().IsSwallowing());
  }
}

TEST_F(StartBoostersTest, TheLessonsOfPropsLeaveTheirBoostersAboveTheVeilUntilThePropIsTaken) {
  constexpr std::string_view kHammerLesson = R"(guide tipType=1 guideType=3 propType=1 handActive
                                                guide tipType=1 guideType=3 highLightSlots=3:0
                                                )";
  // Above the veil, and not under a cover.
  const auto bombIsBright = [] {
    const auto cell = std::ranges::find_if(
        LevelManager::slots, [](Ref<Slot> slot) { return slot->shape && slot->shape->typeBit == Const::ITEM_BOMB; });
    // A bomb that is not on the board counts as not bright.
    if (cell == LevelManager::slots.end()) return false;
    const Shape& bomb = *(*cell)->shape;
    return bomb.node->Layer() == RenderLayer::Top && !bomb.IsCoverActive();
  };
  // Board and lesson stay the same, so only the level's number decides whether the bomb stands
  // out.
  for (const auto& [level, bright] : {std::pair{13, true}, {14, false}, {15, false}}) {
    SCOPED_TRACE(level);
    Start(std::string(kHammerLesson) + kCubes, level);
    PropHelper::ChangePropCount(Id::BOMB, 1);
    Enter({Id::BOMB}, 0);
    Loop::Run(0.5);
    EXPECT_EQ(bombIsBright(), bright);
    // Taking the prop ends the highlight, and the bomb goes back under the veil.
    driver.Run("tap maskBg/hammer");
    EXPECT_FALSE(bombIsBright());
  }
}

}  // namespace
}  // namespace tovik
