#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "app/game.h"
#include "app/stand_in_server.h"
#include "engine/core/errors.h"
#include "engine/core/files.h"
#include "engine/net/network.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/store.h"
#include "framework/framework.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

namespace fs = std::filesystem;

/// The buttons by which the player meets the features around the levels.
constexpr std::string_view kFeatures[] = {"star_chest_btn",    "milestone_chest_btn",
                                          "team_chest_btn",    "master_match_btn",
                                          "medal_match_btn",   "personal_match_btn",
                                          "team_match_btn",    "ticket_match_btn",
                                          "piggy_bank",        "quiz_btn",
                                          "treasure_hunt_btn", "daily_collect_btn",
                                          "jigsaw_btn",        "sale_bundle",
                                          "Redbaghw_btn",      "month_activity_btn",
                                          "build_btn"};

class LongJourney : public HallTest {
 protected:
  static constexpr int kLevelsADay = 8;
  static constexpr int64_t kDay = 86'400'000;

  struct DayEnd {
    bool ok = false;
    int level = 0;
    int64_t wallMs = 0;
  };

  /// Runs `day` in a game started on the journey's saves and quit at its end, as a player would. Only a new process
  /// starts the game afresh, so each day is a fork of this one, in which the game has not yet run. The wall clock
  /// starts at `wallMs`.
  DayEnd PlayADay(int64_t wallMs, const std::function<void()>& day) {
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
      Clock::SetWallMs(wallMs);
      // The data folder is this process's own, and stays; the saves and the server's world are kept in it.
      fs::create_directories(folder);
      Store::Open(folder);
      StandInServer::Start(folder / "server.json");
      Network::SetReachable(true);
      met = MetSoFar();
      try {
        Launch(0);
        day();
      } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
      }
      for (const std::string& error : Errors::Take()) ADD_FAILURE() << "Recorded error: " << error;
      const Json end = Json::Object({{"level", User().currentLevel()}, {"wallMs", Clock::WallMs()}});
      Game::Stop();
      WriteFile(folder / "day.json", end.Dump());
      std::fflush(stdout);
      _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const Json end = Json::TryParse(ReadFile(folder / "day.json").value_or(""));
    return {.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0,
            .level = end.GetInt("level"),
            .wallMs = end.GetLong("wallMs")};
  }

  /// Wins levels until the player's level reaches `until`, leaving each win for the hall, or for the next level
  /// where the first ones follow each other.
  void PlayLevels(int until) {
    for (int round = 0; round < 30 && User().currentLevel() < until; ++round) {
      const int level = User().currentLevel();
      SCOPED_TRACE(level);
      ASSERT_NO_FATAL_FAILURE(WinAndLeave());
      Run("wait 1\ngone GameLoadingScene");
      if (IsShowing("GameLevelScene") && !IsShowing("HallHomeView")) continue;
      Run("until HallHomeView");
      DismissPopups();
      ASSERT_FALSE(Hall().MaskNodeObj->IsActiveSelf());
      MeetNewFeatures(level + 1);
      // A few of the levels are the calendar's, which the player meets on the way.
      if (User().currentLevel() >= until) return;
      Run("tap homeTab\nwait 0.5");
      CloseByBack();
      EnterLevel();
    }
  }

  void EnterLevel() {
    Run("tap levelBtn\nwait 1");
    if (IsShowing("HallGuideWindow")) Run("tap selectboosters/booster[0]\ngone HallGuideWindow");
    Run("tap commonBtn\nuntil GameLevelScene");
  }

  /// Opens each feature the first time its button shows, and closes what it opened by real taps on the back key.
  void MeetNewFeatures(int level) {
    for (const std::string_view feature : kFeatures) {
      if (met.contains(feature) || !IsShowing(feature) || !Driver::PointToTap(Driver::Find(feature))) continue;
      met.emplace(feature, level);
      std::ofstream(folder / "met.txt", std::ios::app) << feature << " " << level << "\n";
      Run(fmt::format("tap {}\nwait 1.5", feature));
      CloseByBack();
    }
  }

  void CloseByBack() {
    for (int i = 0; i < 6 && !ViewHelper::OpenWindows().empty(); ++i) Run("back\nwait 0.6");
    DismissPopups();
  }

  /// The features met on the days so far, with the level at which each was met.
  std::map<std::string, int, std::less<>> MetSoFar() const {
    std::map<std::string, int, std::less<>> all;
    std::istringstream lines(ReadFile(folder / "met.txt").value_or(""));
    for (std::string feature; lines >> feature;) lines >> all[feature];
    return all;
  }

  const fs::path folder = DataFolder::Resolve("journey");
  std::map<std::string, int, std::less<>> met;
};

TEST_F(LongJourney, ANewPlayerPlaysSixtyLevelsOverSomeDaysWithRestartsAndMeetsEachFeatureOnItsWay) {
  fs::remove_all(folder);
  int level = 1, day = 0;
  int64_t wallMs = Clock::WallMs();
  // Each day the player starts the game, plays some levels and quits; a night passes before the next start.
  for (; level <= 60 && day < 10; ++day, wallMs += kDay) {
    SCOPED_TRACE(fmt::format("day {}, level {}", day, level));
    const DayEnd end = PlayADay(wallMs, [&] {
      if (day == 0) {
        Run("tap native_accept\nuntil GameLevelScene");
      } else {
        AwaitScene();
        // Nothing flushed before the quit is lost.
        ASSERT_EQ(User().currentLevel(), level);
        Run("until HallHomeView");
        DismissPopups();
        for (const char* tab : {"tasksTab", "teamTab"}) {
          Run(fmt::format("tap {}\nwait 1.5", tab));
          CloseByBack();
        }
        Run("tap homeTab\nwait 0.5");
        CloseByBack();
        MeetNewFeatures(level);
        EnterLevel();
      }
      PlayLevels(std::min(61, (day + 1) * kLevelsADay + 1));
    });
    ASSERT_TRUE(end.ok);
    ASSERT_GT(end.level, level) << "no level was won that day";
    level = end.level;
    wallMs = end.wallMs;
  }
  ASSERT_EQ(level, 61);
  EXPECT_GE(day, 6);

  std::string seen;
  for (const auto& [feature, at] : MetSoFar()) seen += fmt::format("{} at {}\n", feature, at);
  // The master match waits for the last level, and the team match for a team.
  for (const std::string_view feature : kFeatures) {
    if (feature == "master_match_btn" || feature == "team_match_btn") continue;
    EXPECT_TRUE(MetSoFar().contains(std::string(feature))) << feature << " was never met; met:\n" << seen;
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
