/*
 * Follows a won level from the winning tap through the bonus for unused moves to the result window
 * and the way out of it. WinWith stops in the frame of the win, after which a test lets time pass
 * or scripts the driver and then reads the recorded result, the notices, the server's requests or
 * the analytics events. Most checks depend on timing within the bonus, so the waits are part of
 * what is tested. Several tests win more than once in one process, and values kept from an earlier
 * round must not leak into the next.
 */
#include "ads/config/ads_config_model.h"
#include "ads/vexra_controller.h"
#include "framework/constants/notices/board.h"
#include "framework/constants/notices/levels.h"
#include "level_screens/level_scene/move_counter.h"
#include "level_screens/win/win_sequence.h"
#include "platform/analytics_sink.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/jigsaw/jigsaw_model.h"
#include "player/layers/ab_strategy_model.h"
#include "player/lives/heart_helper.h"
#include "rules/resources/resource_manager.h"
#include "tests/level_screens/ending_test.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

constexpr int kInterstitialPlayed = 202490056, kDifficultyExit = 202492026;

class Win : public EndingTest {
 protected:
  /// Returns in the frame of the win, with that many moves left.
  void WinWith(int movesLeft, std::string_view stars = "10 20 30", std::string_view board = kBoard) {
    // The winning tap spends a move itself, hence the one extra. The board needs a red pair at its
    // bottom left, which meets the goal of 2 with that single tap.
    Play(fmt::format("moves {}\nstars {}\ngoals redcube=2", movesLeft + 1, stars), board);
    BoardDriver::TapCell(0, 0);
    ASSERT_TRUE(Loop::RunUntil([] { return Game().Topic<WinSequence>().HasWon(); }, 5));
    // A test may win several times, and only the credits of the latest win count.
    paidAt.clear();
    RegisterListener(NOTICE_ADD_SCORE, Game().node, [this, start = Clock::Time()](int points) {
      // A move is worth 2000 points, and one notice can pay for several: 6000 adds three entries
      // with the same time. Other scores are told apart by not being multiples of 2000, and a
      // notice of 0 adds nothing.
      if (points % 2000 == 0) paidAt.insert(paidAt.end(), points / 2000, Clock::Time() - start);
    });
  }
  static const LastGameData& Result() { return GameRunningData::Instance().lastGameData; }

  /// When each move was credited, in seconds after the win.
  std::vector<double> paidAt;
};

TEST_F(Win, MovesBecomeBombsAndTheResultIsRecordedOnceOffline) {
  Boot(12, Link::Offline);
  User().Server().Set("heart", 2);
  const NoticeCount finishes(NOTICE_GAME_FINISH);
  WinWith(3);
  Loop::Run(1.2);
  // The first credit comes half a second after the win and the others follow 0.2 seconds apart.
  EXPECT_THAT(paidAt, testing::Pointwise(testing::DoubleNear(0.05), {0.5, 0.7, 0.9}));
  EXPECT_EQ(Boosters(), 3);
  EXPECT_TRUE(IsShowing("GameSuccessDanceWindow") && !IsShowing("continueBtn"));

  // Back is pressed on the open result window, and the title expected afterwards shows that it
  // stays. Only the button leads to the hall.
  driver.Run(
      "until continueBtn\nback\nwait 1\nexpect-text dialog/title Level 12\ntap continueBtn\nuntil HallMainScene");
  EXPECT_EQ(finishes.count, 1);
  EXPECT_EQ(User().currentLevel(), 13);
  EXPECT_EQ(HeartHelper::GetHeart(), 3);
  EXPECT_EQ(Result().gainStar, 3);
}

TEST_F(Win, EachMoveIsCreditedOnceHoweverTheBonusEnds) {
  Boot(12, Link::Offline);
  // With this board the moves are still paid for, but none becomes a bomb, so the counter keeps
  // showing 8.
  constexpr std::string_view kNoCubeLeft = "\n| c2 c2 c2\n| r r c2\n";
  // At the pace of 0.5, 0.7, 0.9 seconds, 1.35 falls after the fifth credit and 1.55 after the
  // sixth, so the skip has to pay just the rest. At 0.0 the tip is not up yet, nothing is tapped
  // and the bonus runs to its end.
  for (const double skipAt : {1.35, 1.55, 0.0}) {
    for (const std::string_view board : {kBoard, kNoCubeLeft}) {
      WinWith(8, "10 20 30", board);
      Loop::Run(skipAt);
      if (IsShowing("skipTip")) driver.Tap(Vec2(360, 640));
      driver.Run("until continueBtn\nwait 3");
      EXPECT_EQ(paidAt.size(), 8u) << skipAt << board;
      // Only a move that becomes a bomb counts down.
      if (board == kNoCubeLeft) EXPECT_EQ(Game().Topic<MoveCounter>().MoveText()->GetText(), "8") << skipAt;
      // Eight moves at 2000 points each.
      EXPECT_GE(Result().score, 16000);
      EXPECT_EQ(Result().star, 3);
    }
  }
}

TEST_F(Win, TheOfferStartsTheBonusPhaseAndASkipRefusesEveryHitEvenOnceRecorded) {
  Boot(12, Link::Offline);
  ABStrategyModel::Instance().Data().Set("level", Json::Object({{"0012", "skin2/"}}));
  WinWith(8);
  // The phase changes between 1.2 and 1.4 seconds after the win. Until then LevelManager does not
  // report a win and no exit event has been recorded.
  Loop::Run(1.2);
  EXPECT_EQ(Game().Phase(), TurnPhase::Won);
  EXPECT_FALSE(LevelManager::IsWin());
  EXPECT_TRUE(AnalyticsSink::Find(kDifficultyExit).empty());
  Loop::Run(0.2);
  EXPECT_EQ(Game().Phase(), TurnPhase::Bonus);
  EXPECT_TRUE(LevelManager::IsWin() && !LevelManager::IsFinish());
  const std::vector<Json> exits = AnalyticsSink::Find(kDifficultyExit);
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(exits[0].GetString("isWin"), "True");

  driver.Tap(Vec2(360, 640));
  driver.Until("continueBtn");
  EXPECT_EQ(Game().Phase(), TurnPhase::Skipped);
  EXPECT_TRUE(LevelManager::IsWin() && LevelManager::IsFinish() && Game().IsFinish());
  // The hit must be aimed at a filled cell, since a refusal on an empty one would prove nothing.
  const auto filled = std::ranges::find_if(LevelManager::slots, [](Ref<Slot> cell) { return !cell->IsEmpty(); });
  ASSERT_NE(filled, LevelManager::slots.end());
  EXPECT_FALSE(LevelManager::TryUseShape(*filled, {.kind = HitKind::ITEM, .bySlot = *filled}));
}

TEST_F(Win, OnlyLevelsThreeToFortyNineCanBeSkipped) {
  Boot(2, Link::Offline);
  // Both limits are tried from either side. The tip is looked for twice because it comes up only
  // after 1.2 seconds, even on a level that allows the skip.
  for (const auto& [level, canSkip] : {std::pair{2, false}, {3, true}, {49, true}, {50, false}}) {
    User().Server().Set("currentLevel", level);
    WinWith(9);
    Loop::Run(1.2);
    EXPECT_FALSE(IsShowing("skipTip"));
    Loop::Run(0.2);
    EXPECT_EQ(IsShowing("skipTip"), canSkip) << level;
  }
}

TEST_F(Win, ANewPlayersFirstLevelLeadsIntoTheSecond) {
  Boot(2, Link::Offline);
  // The level is set after Boot, and the new player's mark with it. Continue then leads straight
  // to level 2 without a gain of stars, and the mark is gone.
  User().Server().Set("currentLevel", 1);
  User().SetDataValue("isnew", true);
  WinWith(0);
  driver.Run("until continueBtn 0.6\ntap continueBtn\nwait 5");
  EXPECT_EQ(Game().currentLevel, 2);
  EXPECT_EQ(Result().gainStar, 0);
  EXPECT_FALSE(User().GetBool("isnew"));
}

TEST_F(Win, EachVideoPaysItsOwnReward) {
  Boot(30);
  JigsawModel& jigsaw = JigsawModel::Instance();
  // The jigsaw's end has to lie ahead for its offer to be open; a million milliseconds is well
  // over a quarter of an hour.
  jigsaw.SetEndTime(Clock::WallMs() + 1'000'000);
  // The third star needs 90000 points, which this win does not reach, so only the video can bring
  // it.
  WinWith(0, "1 2 90000");
  driver.Run("until continueBtn\nwait 2");
  EXPECT_FALSE(IsShowing("starAdBtn"));
  // The jigsaw video is cancelled first. The star button, which was not showing before, can be
  // tapped after that.
  driver.Run("native ad cancel\ntap jigsawBtn\nwait 2\nnative ad accept\ntap starAdBtn\nwait 2");
  EXPECT_EQ(Result().star, 3);
  EXPECT_EQ(Result().gainStar, 3);
  EXPECT_EQ(Server().Received("level_set_star").size(), 1u);

  driver.Run("expect-text countText 2x2\ntap jigsawBtn\nwait 2\ntap jigsawBtn\nuntil HallTipWindow\ntap continueBtn");
  EXPECT_EQ(jigsaw.BrushCount(), 4);
  EXPECT_EQ(Result().star, 3);
}

TEST_F(Win, TheFeedWindowKeepsItsButtonsForThreeSeconds) {
  Boot(30);
  GetModel<AdsConfigModel>().data.Ensure("displayConfig", "maxAdsTimes").Set("SideLevelSuccessWindowInfo", 1);
  WinWith(0);
  // Back is pressed at 2.8 seconds and must do nothing. The next press, 0.3 seconds later, is past
  // the three seconds and leads to the hall.
  driver.Run("until GameSuccessAdWindow\nwait 2.8\nback");
  EXPECT_TRUE(IsShowing("native_feed") && !IsShowing("continueBtn"));
  driver.Run("wait 0.3\nback\nuntil HallMainScene\ngone native_feed");
}

TEST_F(Win, TheInterstitialPlaysOnceAtTheResultOrAtTheButton) {
  Boot(30);
  std::map<bool, int> contentCalls;
  for (const bool atButton : {false, true}) {
    const Json config = ResourceManager::LoadConfig("Configs/InsertAdsConfig");
    config["switch"].Set("MainInsertSwitch", 1);
    config["SuccessInsert"].Set("start_level", 1).Set("InsertPlayAfterSuccess", atButton);
    config["SuccessInsert"]["LevelConfig"].Set("space_level", 1);
    // The changed rules reach the game by way of the server: they are put into its answers, asked
    // for again and given half a second to arrive.
    Server().config.Set("rules/insertadconfig", Json::Object({{"InsertConfig", config}}));
    Request("profile_rule", Json::Object({{"group", "insertADConfig"}}));
    Loop::Run(0.5);
    VexraController::Instance().LoadAd();
    // Events pile up over both rounds, so each round counts from the number found at its start.
    const auto plays = [before = AnalyticsSink::Find(kInterstitialPlayed).size()] {
      return AnalyticsSink::Find(kInterstitialPlayed).size() - before;
    };
    const NoticeCount calls(NOTICE_SHOW_SUCCESS_WINDOW_UI), finishes(NOTICE_GAME_FINISH);
    WinWith(0);
    driver.Run("until continueBtn\nwait 1");
    EXPECT_EQ(plays(), atButton ? 0u : 1u);
    EXPECT_EQ(finishes.count, 1);
    contentCalls[atButton] = calls.count;
    driver.Run("tap continueBtn\nuntil HallMainScene\ngone GameLoadingScene");
    EXPECT_EQ(plays(), 1u);
  }
  // An advertisement before the window is followed by a second call, which the open window takes calmly.
  EXPECT_EQ(contentCalls[false], contentCalls[true] + 1);
}

TEST_F(Win, TheStarsLightFromTheLeft) {
  Boot(30, Link::Offline);
  // The high thresholds are out of reach, which leaves one star lit in the first case and two in
  // the second.
  for (const auto& [stars, lit] : {std::pair{"1 90000 90001", 1}, {"1 2 90000", 2}}) {
    WinWith(0, stars);
    driver.Run("until continueBtn\nwait 1");
    std::vector<std::pair<float, bool>> places;
    // The search visits each node below the parent because the callback returns false throughout.
    // Sorting the pairs then orders the stars by x, whatever their order in the tree.
    Driver::Find("continueBtn")->Parent()->FindIf([&](Node& node) {
      if (node.name == "star") places.emplace_back(node.Position().x, node.IsActiveSelf());
      return false;
    });
    std::ranges::sort(places);
    ASSERT_EQ(places.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(places[i].second, i < lit) << stars << " star " << i;
  }
}

TEST_F(Win, ASideLevelGivesItsKeyOnce) {
  Boot(30, Link::Offline);
  // The order of the cases matters: day 4 gives its key on the first win and not on the second.
  // Day 99, which no month has, gives none.
  for (const auto& [day, givesKey] : {std::pair{4, true}, {4, false}, {99, false}}) {
    MonthActivityHelper::SetInSideLevel(true, day);
    WinWith(0);
    driver.Until("continueBtn");
    EXPECT_EQ(Result().needPlayKeyAni, givesKey) << day;
  }
  EXPECT_EQ(User().currentLevel(), 30);
}

}  // namespace
}  // namespace tovik
