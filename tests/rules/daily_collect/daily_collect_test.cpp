/*
 * Plays short levels under a daily challenge and checks what DailyCollectManager counts, which
 * icons it shows and what the player would lose by quitting. The challenge lives in two models, so
 * StartChallenge fills both and then starts the level anew for the manager to meet them. The tests
 * tap the board and read the result through the manager's static instance.
 */
#include "framework/constants/activity_codes.h"
#include "level_screens/win/win_sequence.h"
#include "player/activity_info/month_activity_helper.h"
#include "rules/daily_collect/daily_collect_cell.h"
#include "rules/daily_collect/daily_collect_manager.h"
#include "tests/support/level_test.h"
#include "tools/drive/driver.h"

namespace tovik {
namespace {

namespace Type = KvConst::DailyCollectType;

class DailyCollectTest : public LevelTest {
 protected:
  /// The first start makes the models.
  DailyCollectTest() { Start(kLevel); }

  void StartChallenge(int type, int status = 1, int secondsLeft = 600, std::string_view level = kLevel) {
    // The end is a time in milliseconds: 600 seconds put it 600000 ms ahead, while -1 puts it one
    // second into the past.
    const int64_t end = GlobalFunc::CurrentTimeMillis() + secondsLeft * 1000;
    GetModelData(ModelName::kUserInfo)
        .Ensure("server", "dailyCollectData")
        .Set("collectType", type)
        .Set("endTime", end);
    GetModelData(ModelName::kActivityInfo).Ensure("daily_challenge").Set("status", status);
    Start(level);
  }
  static DailyCollectManager& Counter() { return *DailyCollectManager::Instance; }
  static size_t Icons() {
    return DailyCollectManager::Instance->node->GetAllInChildren<DailyCollectCell>(Search::Active).size();
  }

  static constexpr char kLevel[] = R"(| g g b b y
                                      | r r r r r)";
};

TEST_F(DailyCollectTest, ABoosterOfTheDaysKindCountsFloatsAnIconAndIsAtStakeOnLeaving) {
  StartChallenge(Type::rocket);
  EXPECT_FALSE(Counter().HasProgressToLose());
  // Rows count from the bottom, so this tap takes the five reds, which yield one rocket.
  Tap(0, 0);
  Loop::Run(0.6);
  EXPECT_EQ(Counter().collectNum, 1);
  EXPECT_EQ(Icons(), 1);
  const Ref<DailyCollectCell> icon =
      DailyCollectManager::Instance->node->GetAllInChildren<DailyCollectCell>(Search::Active).at(0);
  EXPECT_EQ(icon->image->GetSprite(), Sprite::TryLoad("props/DC_levelrocket"));
  EXPECT_TRUE(Counter().HasProgressToLose());
  Loop::Run(1.5);
  EXPECT_EQ(Icons(), 0);

  PopupWindow("GameQuitWindow");
  Loop::Run(0.5);
  EXPECT_EQ(Driver::TextOf("GameQuitWindow/panelCollect/count"), "+1") << "leaving would lose the rocket";
}

TEST_F(DailyCollectTest, NothingCountsForAnotherKindAClosedEventAPastDayOrASideLevel) {
  // Each case changes one field of a challenge that would count and leaves the rest at their
  // defaults, so a failure points to a single condition. The message prints the index of the case.
  const struct {
    int type = Type::rocket, status = 1, secondsLeft = 600;
    bool isSide = false;
  } cases[] = {{.type = Type::bomb}, {.type = Type::moveCount}, {.status = 2}, {.secondsLeft = -1}, {.isSide = true}};
  for (const auto& test : cases) {
    MonthActivityHelper::SetInSideLevel(test.isSide, 1);
    StartChallenge(test.type, test.status, test.secondsLeft);
    Move(0, 0);
    EXPECT_EQ(Counter().collectNum, 0) << &test - cases;
  }
}

TEST_F(DailyCollectTest, AMoveCountChallengeTakesTheMovesLeftAtTheWinAndNothingBefore) {
  StartChallenge(Type::moveCount, 1, 600, "moves 7\ngoals redcube=5\n| g g b b y\n| r r r r r");
  Move(0, 1);
  EXPECT_EQ(Counter().collectNum, 0);
  // One of the 7 moves is spent, so 6 are left. The amount comes from the moves, not from the
  // number of calls.
  Counter().Collect(Type::moveCount, {1, 1, 0}, true);
  EXPECT_EQ(Counter().collectNum, 6) << "the moves left, with no icon";
  EXPECT_EQ(Icons(), 0);
  Tap(0, 0);
  ASSERT_TRUE(Loop::RunUntil([] { return Game().Topic<WinSequence>().HasWon(); }, 5));
  // The winning tap spends a second move. The 5 replaces the earlier 6; adding would have given
  // 11.
  EXPECT_EQ(Counter().collectNum, 5);
  EXPECT_FALSE(Counter().HasProgressToLose()) << "moves are not boosters";
}

}  // namespace
}  // namespace tovik
