#include <map>

#include "engine/net/network.h"
#include "framework/framework.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

/// The buttons by which the player meets the features around the levels.
constexpr std::string_view kFeatures[] = {"star_chest_btn",    "milestone_chest_btn",
                                          "team_chest_btn",    "master_match_btn",
                                          "medal_match_btn",   "personal_match_btn",
                                          "team_match_btn",    "ticket_match_btn",
                                          "piggy_bank_btn",    "quiz_btn",
                                          "treasure_hunt_btn", "daily_collect_btn",
                                          "jigsaw_btn",        "sale_btn",
                                          "red_paper_btn",     "month_activity_btn",
                                          "build_btn"};

class LongJourney : public HallTest {
 protected:
  static constexpr int kLevelsADay = 8;

  /// Opens each feature the first time its button shows, and closes what it opened by real taps on the back key.
  void MeetNewFeatures(int level) {
    for (const std::string_view feature : kFeatures) {
      if (met.contains(feature) || !IsShowing(feature) || !Driver::PointToTap(Driver::Find(feature))) continue;
      met.emplace(feature, level);
      Run(fmt::format("tap {}\nwait 1.5", feature));
      CloseByBack();
    }
  }

  void CloseByBack() {
    for (int i = 0; i < 6 && !ViewHelper::OpenWindows().empty(); ++i) Run("back\nwait 0.6");
    DismissPopups();
  }

  std::map<std::string_view, int, std::less<>> met;
};

TEST_F(LongJourney, ANewPlayerPlaysSixtyLevelsOverSomeDaysAndMeetsEachFeatureOnItsWay) {
  Network::SetReachable(true);
  Launch(0);
  Run("tap native_accept\nuntil GameLevelScene");
  int days = 0;
  // A few of the levels are the calendar's, which the player meets on the way.
  for (int round = 0; round < 80 && User().currentLevel() <= 60; ++round) {
    const int level = User().currentLevel();
    SCOPED_TRACE(level);
    ASSERT_NO_FATAL_FAILURE(WinAndLeave());
    // The first levels follow one another without the hall.
    Run("wait 1\ngone GameLoadingScene");
    if (IsShowing("GameLevelScene") && !IsShowing("HallHomeView")) continue;
    Run("until HallHomeView");
    DismissPopups();
    ASSERT_FALSE(Hall().MaskNodeObj->IsActiveSelf());
    MeetNewFeatures(level + 1);
    if (level / kLevelsADay > days) {
      // A night passes away from the game, and the hall is entered again; the daily tasks and the teams are a tab
      // away.
      days = level / kLevelsADay;
      Run("clock +86400");
      Revisit();
      DismissPopups();
      for (const char* tab : {"tasksTab", "teamTab"}) {
        Run(fmt::format("tap {}\nwait 1.5", tab));
        CloseByBack();
      }
    }
    Run("tap homeTab\nwait 0.5");
    CloseByBack();
    Run("tap levelBtn\nwait 1");
    if (IsShowing("HallGuideWindow")) Run("tap selectboosters/booster[0]\ngone HallGuideWindow");
    Run("tap commonBtn\nuntil GameLevelScene");
  }
  ASSERT_EQ(User().currentLevel(), 61);
  EXPECT_GE(days, 6);

  std::string seen;
  for (const auto& [feature, level] : met) seen += fmt::format("{} at {}\n", feature, level);
  // The master match waits for the last level, and the team match for a team.
  for (const std::string_view feature : kFeatures) {
    if (feature == "master_match_btn" || feature == "team_match_btn") continue;
    EXPECT_TRUE(met.contains(feature)) << feature << " was never met; met:\n" << seen;
  }
}

TEST_F(LongJourney, APlayerAtTheLastLevelPlaysItAndEntersTheMasterMatch) {
  Start(1200);
  EXPECT_FALSE(IsShowing("master_match_btn"));
  Run("tap levelBtn\nwait 1\ntap commonBtn\nuntil GameLevelScene");
  ASSERT_NO_FATAL_FAILURE(WinAndLeave());
  Run("wait 1");
  AwaitScene();
  DismissUntil("MasterStartWindow");
  Run("tap accept\nuntil master_match_btn");
  DismissPopups();
  // Its first stage, and the match has a place for the player.
  Run("tap levelBtn\nwait 1\ntap commonBtn\nuntil GameLevelScene");
  ASSERT_NO_FATAL_FAILURE(WinAndLeave());
  Run("wait 1");
  AwaitScene();
  DismissPopups();
  Run("tap master_match_btn\nuntil MasterMatchWindow\nwait 1\ntap MasterMatchWindow/closeButton\ngone "
      "MasterMatchWindow");
}

}  // namespace
}  // namespace tovik
