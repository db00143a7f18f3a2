#include <set>

#include "app/stand_in_server.h"
#include "framework/constants/notices/device.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/play.h"
#include "framework/constants/prop_codes.h"
#include "player/lucky_spin/lucky_spin_moves_model.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

using Kind = LuckySpinMovesModel::Kind;
using namespace KvConst::PROP_ID;

class LuckySpinTest : public PlayerTest {
 protected:
  LuckySpinTest() { StartLevel(100); }

  static LuckySpinMovesModel& Wheel() { return LuckySpinMovesModel::Instance(); }
  static bool IsOffered() { return Wheel().CheckCanShowBtnByTimes(Kind::coin); }
  static void StartLevel(int level) {
    SetLevel(level);
    SendNotification(NOTICE_GAMESCENE_INIT_FINISH);
  }

  /// Sends the server's rule with these members in its coin wheel, and starts the next level.
  void SendRule(const Json& coin = Json::Object()) {
    const Json rule = server.config.Get("rules/outofmoves_luckyspin")["outofmoves_luckyspin"];
    rule["coin"].Merge(coin);
    SendNotification(NOTICE_MOVES_LUCKYSPIN_CONFIG_BACK, rule);
    // Gives the download named in the rule time to arrive before the level starts.
    Loop::Run(1);
    StartLevel(User().currentLevel() + 1);
  }
  void OfferLevels(const char* version, std::string text) {
    SendRule(Json::Object({{"version", version}, {"url", server.config.SetDownload("levels.txt", std::move(text))}}));
  }

  // Members are initialised before the constructor's body runs, so the server is up when level 100
  // starts.
  server::Server& server = StandInServer::Start();
};

TEST_F(LuckySpinTest, MovesAndDistinctPrizesAlternateAndMovesWinAtTheTunedChance) {
  OfferLevels("2", R"({"levels_config": {"101": {"startTimes": 2, "startRate": 0.2, "addRate": 0.1, "maxRate": 0.5,
                                                 "steps": "3,4,5,6", "maxTimes": 1}}})");
  constexpr int kSpins = 1000;
  // Indexed from 0, so a startTimes of 2 means index 1. From there the chance is 0.2 plus 0.1 for
  // each further continue: 0.3, 0.4, 0.5, and then maxRate holds it at 0.5.
  const std::array chances = {0.0, 0.2, 0.3, 0.4, 0.5, 0.5};
  for (int continues = 0; continues < std::ssize(chances); ++continues) {
    int wins = 0;
    for (int spin = 0; spin < kSpins; ++spin) {
      const std::vector<PropInfo> slots = Wheel().GetRewardList(Kind::coin, continues);
      std::set<std::pair<int, int>> distinct;
      for (int i = 0; i < 8; ++i) {
        // The remainder closes the ring, so slot 7 is compared with slot 0 as well.
        ASSERT_NE(slots.at(i).propId == MOVES, slots.at((i + 1) % 8).propId == MOVES);
        distinct.emplace(slots[i].propId, slots[i].count);
      }
      ASSERT_EQ(distinct.size(), slots.size());
      // Slot 0 is the one that wins, so the tuned chance shows in how often it holds moves.
      wins += slots[0].propId == MOVES;
    }
    // At a chance of 0.5 the spread over 1000 spins is about 16, so a tolerance of 50 is over
    // three times that.
    EXPECT_NEAR(wins, chances[continues] * kSpins, 50) << continues;
  }
}

TEST_F(LuckySpinTest, AWinLiftsTheLevelsCapAndANewDayTheDays) {
  SendRule(Json::Object({{"day_times", 3}}));
  Wheel().AddUseTimes(Kind::coin);
  EXPECT_TRUE(IsOffered());
  Wheel().AddUseTimes(Kind::coin);
  RestartModels();
  // This is the level SendRule had started, so starting it again does not bring back its two uses.
  // The ad wheel keeps its own count and is still offered.
  StartLevel(101);
  EXPECT_FALSE(IsOffered());
  EXPECT_TRUE(Wheel().CheckCanShowBtnByTimes(Kind::ad));

  SendNotification(NOTICE_GAME_WIN, 102);
  EXPECT_TRUE(IsOffered());
  // The third use of the day meets day_times, although the win had just freed the level.
  Wheel().AddUseTimes(Kind::coin);
  EXPECT_FALSE(IsOffered());
  SendNotification(NOTICE_TODAY_TIME_CHANGE);
  EXPECT_TRUE(IsOffered());
}

TEST_F(LuckySpinTest, ABadDownloadIsTriedAgainAndAWheelThatCannotBeFilledIsNotOffered) {
  OfferLevels("2", "<html>");
  EXPECT_TRUE(IsOffered());
  // The version is the same as that of the bad download, which must not count as received, or this
  // table would not be fetched.
  OfferLevels(
      "2", R"({"levels_config": {"103": {"steps": "5,6,7,8", "maxTimes": 1}, "104": {"steps": "5", "maxTimes": 1}}})");
  EXPECT_FALSE(IsOffered()) << "no entry";
  StartLevel(103);
  EXPECT_TRUE(IsOffered());
  // The single step gives one prize of moves, too few for the four slots that moves take on the
  // wheel.
  StartLevel(104);
  EXPECT_FALSE(IsOffered()) << "too few prizes";
}

TEST_F(LuckySpinTest, GuaranteedRewardsComeFromTheServerAndAddUpWithinAnAttempt) {
  EXPECT_TRUE(Wheel().GetDefaultReward(Kind::coin, 0).empty());
  SendRule();
  Wheel().AddDefaultReward(Kind::coin, 0);
  // Adds to the same map as the call before, so the sums below cover both.
  Wheel().AddDefaultReward(Kind::coin, 5);
  EXPECT_EQ(Wheel().defaultRewardDic, (std::map<int, int>{{ROCKET, 2}, {BOMB, 1}, {DISCO, 1}, {MOVES, 5}}));
  EXPECT_EQ(Wheel().BIRewardLog(), "1113");

  // Sending the rule also starts a new level, so the earlier sums are gone and the call below adds
  // nothing to the map.
  SendRule(Json::Object({{"reward_version", ""}}));
  Wheel().AddDefaultReward(Kind::coin, 0);
  EXPECT_TRUE(Wheel().defaultRewardDic.empty());
}

}  // namespace
}  // namespace tovik
