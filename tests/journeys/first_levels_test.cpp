#include "engine/net/network.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

/// The parameter is whether there is a network.
class FirstLevelsJourney : public HallTest, public testing::WithParamInterface<bool> {};

TEST_P(FirstLevelsJourney, ANewPlayerWinsTenLevelsAndFindsEveryPageInBetween) {
  Network::SetReachable(GetParam());
  Launch(0);
  Run("tap native_accept\nuntil GameLevelScene");
  ASSERT_NO_FATAL_FAILURE(WinAndLeave());

  for (int level = 2; level <= 10; ++level) {
    SCOPED_TRACE(level);
    ASSERT_NO_FATAL_FAILURE(WinAndLeave());
    ASSERT_EQ(User().currentLevel(), level + 1);
    Run("until HallHomeView\ngone GameLoadingScene");
    DismissPopups();
    Run("tap leaderboardTab\ntap teamTab\ntap shopTab\ntap tasksTab\ntap homeTab\nwait 1\ntap levelBtn\nwait 1");
    if (IsShowing("HallGuideWindow")) Run("tap selectboosters/booster[0]\ngone HallGuideWindow");
    Run("tap commonBtn\nuntil GameLevelScene");
  }
}

INSTANTIATE_TEST_SUITE_P(, FirstLevelsJourney, testing::Bool(),
                         [](const auto& test) { return test.param ? "Online" : "Offline"; });

}  // namespace
}  // namespace tovik
