#include "engine/net/network.h"
#include "player/layers/layer_config_model.h"
#include "player/running/game_running_data.h"
#include "rules/resources/resource_manager.h"
#include "tests/support/hall_test.h"
#include "tournaments/chests/chest_goals.h"

namespace tovik {
namespace {

/// The parameter is whether there is a network.
class FirstLevelsJourney : public HallTest, public testing::WithParamInterface<bool> {
 protected:
  /// Each scene loads its own.
  static std::string Atlases() {
    std::string names;
    for (const auto& [path, atlas] : ResourceManager::atlasAsset) names += atlas->Name() + " ";
    return names;
  }
};

TEST_P(FirstLevelsJourney, ANewPlayerWinsTenLevelsAndFindsEveryPageInBetween) {
  Network::SetReachable(GetParam());
  Launch(0);
  Run("tap native_accept\nuntil GameLevelScene");
  EXPECT_EQ(Atlases(), "game game_ui goal ");
  // Level 1 goes on into level 2 without the hall.
  ASSERT_NO_FATAL_FAILURE(WinAndLeave());

  const int goal = LayerConfigModel::Instance().StarChestGoal();
  int stars = 0;
  for (int level = 2; level <= 10; ++level) {
    SCOPED_TRACE(level);
    ASSERT_NO_FATAL_FAILURE(WinAndLeave());
    ASSERT_EQ(User().currentLevel(), level + 1);
    if (stars < goal) stars += GameRunningData::Instance().lastGameData.star;
    Run("until HallHomeView\ngone GameLoadingScene");
    EXPECT_EQ(Atlases(), "medal_match team_leader ");
    DismissPopups();
    // Every star of the wins from level 2 on is in the chest, until it is full; level 1 earns none for it.
    EXPECT_EQ(ChestGoals::StarCount(), stars);
    EXPECT_EQ(TextOf("star_chest_btn/label"), fmt::format("{}/{}", stars, goal));
    Run("tap leaderboardTab\ntap teamTab\ntap shopTab\ntap tasksTab\ntap homeTab\nwait 1\ntap levelBtn\nwait 1");
    if (IsShowing("HallGuideWindow")) Run("tap selectboosters/booster[0]\ngone HallGuideWindow");
    Run("tap commonBtn\nuntil GameLevelScene");
  }
}

INSTANTIATE_TEST_SUITE_P(, FirstLevelsJourney, testing::Bool(),
                         [](const auto& test) { return test.param ? "Online" : "Offline"; });

}  // namespace
}  // namespace tovik
