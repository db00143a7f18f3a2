/*
 * Tests the tools meant for testers: the debug panel that loads levels, changes the speed and
 * tunes the collecting animations, and the robot that plays by itself. OpenPanel raises the debug
 * flag, starts a small level and opens the panel, after which values are typed and buttons tapped
 * as a tester would do it. The robot's work is read from its results file or from the line it
 * keeps about its last choice. The last test is about the hint that makes a group of cubes glow.
 */
#include "engine/storage/data_folder.h"
#include "engine/ui/dropdown.h"
#include "framework/framework.h"
#include "level_screens/facade/game_facade.h"
#include "level_screens/robot/regular_robot_tester.h"
#include "player/document/user_info_model.h"
#include "rules/constants/collect_ani_config.h"
#include "rules/level/level.h"
#include "shell/login/shell_facade.h"
#include "tests/support/level_test.h"
#include "tools/drive/driver.h"

namespace tovik {
namespace {

constexpr char kSmall[] = R"(moves 3
                             goals redcube=6
                             | b b g
                             | r r y
                             | y g #)";

class TesterToolsTest : public LevelTest {
 protected:
  void OpenPanel() {
    // The flag goes up before the level starts, because without it the button to be tapped does
    // not appear.
    ShellFacade::IsDebug = true;
    Start(kSmall, 2);
    driver.Run("tap debug_button");
  }
  void Type(std::string_view field, std::string_view text) {
    driver.Run(fmt::format("tap {}", field));
    driver.Run(fmt::format("type {}", text));
  }
  static int PlayerLevel() { return UserInfoModel::Instance().currentLevel(); }
  static bool Glows(int column, int row) {
    return Cell(column, row)->shape->node->FindDeep("maskNode")->IsActiveSelf();
  }

  Driver driver;
};

TEST_F(TesterToolsTest, NothingShowsOrWorksForOtherPlayers) {
  Start(kSmall);
  driver.Run("gone debug_button 0");
  // The hidden panel is forced open to show that its buttons refuse to work too; being out of
  // sight is not the only thing that stops them.
  Scene::Find("debug_node", Search::All)->SetActive(true);
  driver.Run("tap debug_node/win");
  EXPECT_FALSE(Game().IsFinish());
}

TEST_F(TesterToolsTest, NonsenseIsIgnoredAndNumbersCount) {
  OpenPanel();
  Type("LevelName", "x");
  driver.Run("tap load");
  // A speed of 0 would bring the clock to a halt, so it is ignored just like text that is no
  // number.
  Type("debug_node/speed", "0");
  driver.Run("tap setSpeed");
  EXPECT_EQ(PlayerLevel(), 2);
  EXPECT_EQ(Clock::TimeScale(), 1);

  driver.Run("tap tune");
  // Each field is judged alone: "fast" leaves the delay at 0.1, while the 2.5 in the next field is
  // still taken over.
  Type("_Solid_XDelay/inputText", "fast");
  Type("_Solid_YOffset/inputText", "2.5");
  driver.Run("tap apply");
  EXPECT_EQ(Const::CollectAniConfig::Solid_XDelay, 0.1f);
  EXPECT_EQ(Const::CollectAniConfig::Solid_YOffset, 2.5f);

  driver.Run("tap next");
  Loop::Run(3);
  EXPECT_EQ(Game().level->GetLevelIndex(), 3);
}

TEST_F(TesterToolsTest, TuningRowsStandFromTheTopDownUnderTheDictionariesKeys) {
  OpenPanel();
  driver.Run("tap tune");
  const Ref<Node> content = Driver::Find("aniTool/content");
  const auto rows = [&] {
    std::vector<Ref<Node>> shown;
    for (const Ref<Node> row : content->Children()) {
      // Rows not needed by the chosen animation stay under the content as inactive nodes and are
      // left out.
      if (row->IsActiveSelf()) shown.push_back(row);
    }
    // The order of the children says nothing sure about the picture, so the rows are sorted by
    // height, the highest first.
    std::ranges::sort(shown, std::greater(), [](Ref<Node> row) { return row->LocalPosition().y; });
    return shown;
  };
  const struct {
    int group, animation;
    std::vector<std::string_view> keys;
  } cases[] = {
      {0, 0, {"_Solid_XDelay", "_Solid_YOffset", "_Solid_DownTimeMul"}},
      {0, 3, {}},
      {1, 0, {"SCALE", "TIME", "SPEED"}},
      {2, 0, {"_speed", "_rotate_speed", "_acceleration"}},
      {3, 0, {"randomCurveMin", "randomCurveMax"}},
  };
  for (const auto& tried : cases) {
    SCOPED_TRACE(tried.keys.empty() ? "collectPenguin" : tried.keys[0]);
    Driver::Find("aniTypeSelect_1")->Get<Dropdown>()->SetValue(tried.group);
    Driver::Find("aniTypeSelect_2")->Get<Dropdown>()->SetValue(tried.animation);
    const std::vector<Ref<Node>> shown = rows();
    // A case may list only the first keys of its dictionary, so more rows are allowed. An empty
    // list, on the other hand, demands that none is shown.
    ASSERT_GE(shown.size(), tried.keys.size());
    if (tried.keys.empty()) EXPECT_TRUE(shown.empty());
    for (size_t k = 0; k < tried.keys.size(); ++k) {
      EXPECT_EQ(shown[k]->name, tried.keys[k]);
      // The rows start at 320 and go down by 40, which puts the third at 240.
      EXPECT_EQ(shown[k]->LocalPosition(), Vec3(0, 320 - 40 * static_cast<float>(k), 0));
    }
  }
  const float before = Const::CollectAniConfig::Solid_XDelay;
  // Applying without having typed anything must leave the value exactly as it was.
  driver.Run("tap apply");
  EXPECT_EQ(Const::CollectAniConfig::Solid_XDelay, before);
}

TEST_F(TesterToolsTest, TheRobotPlaysTwentyGamesAndGoesOnWithoutThePlayersProgress) {
  OpenPanel();
  driver.Run("tap robot");
  ASSERT_TRUE(Loop::RunUntil([] { return DataFolder::Exists("regularRobotResult/2_results"); }, 200));
  // The file is known to exist from the wait above, so the result can be dereferenced.
  const std::string results = *DataFolder::Read("regularRobotResult/2_results");
  // Twenty games give twenty lines with nine bars each, 180 in all, which leaves one line without
  // a bar.
  EXPECT_EQ(std::ranges::count(results, '\n'), 21);
  EXPECT_EQ(std::ranges::count(results, '|'), 20 * 9);
  EXPECT_NE(results.find("|-1|"), results.npos);

  Loop::Run(0.5);
  // The robot has moved on to level 3, yet the player's own level stays 2. The second tap stops it
  // and brings the clock back to normal speed.
  EXPECT_EQ(Game().level->GetLevelIndex(), 3);
  driver.Run("tap robot");
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_EQ(PlayerLevel(), 2);
}

TEST_F(TesterToolsTest, TheRobotDrawsAmongTheCubesColourByColourAndThenTheBoosters) {
  ShellFacade::IsDebug = true;
  Start(R"(goals redcube=9
           | r b y
           | r g y
           | rh b y)",
        2);
  Game().Topic<RegularRobotTester>().ChangeRobotStatus();
  // It plays on a scene of its own.
  const auto result = [] {
    // The scene is looked up on each call, since the robot replaces it and there may be none for a
    // moment.
    const Ref<GameLevelScene> scene = GameFacade::InstanceScene;
    return scene ? scene->Topic<RegularRobotTester>().Result() : std::string();
  };
  ASSERT_TRUE(Loop::RunUntil([&] { return !result().empty(); }, 20));
  const std::string line = result();
  int count = -1, index = -1;
  char name[16] = {};
  ASSERT_EQ(std::sscanf(line.c_str(), "%d targets and select %d %15s", &count, &index, name), 3) << line;
  // Three yellow cubes, two red ones and the rocket make six targets. The blue and green cubes
  // have no neighbour of their colour and are not counted.
  EXPECT_EQ(count, 6);
  ASSERT_TRUE(index >= 0 && index < 6) << line;
  // The yellow column, the red pair above the rocket, the rocket.
  const std::set<std::string> yellow{"Slot_6", "Slot_7", "Slot_8"}, red{"Slot_1", "Slot_2"};
  // Slots are numbered from the bottom up, column by column. Places 0 to 2 are therefore the
  // yellow slots 6 to 8, places 3 and 4 the red slots 1 and 2, and place 5 the rocket in slot 0.
  const std::set<std::string>& expected = index < 3 ? yellow : index < 5 ? red : std::set<std::string>{"Slot_0"};
  EXPECT_TRUE(expected.contains(name)) << line;
  // The robot is stopped so that it does not play on after the test.
  GameFacade::InstanceScene->Topic<RegularRobotTester>().ChangeRobotStatus();
}

using GlimmerTest = TesterToolsTest;

TEST_F(GlimmerTest, TheFirstGroupOfOneColourGlowsUntilTheNextMove) {
  for (const int move : {0, 1}) {
    // Cells are written as column:row. The first group, 0:0 and 0:1, mixes red and blue and is
    // passed over. The second is red throughout and glows, so the blue third one stays dark.
    Start(fmt::format(R"(glimmer {} 0:0,0:1 0:0,1:0 0:1,1:1
                         | b b g g
                         | r r y y)",
                      move));
    // When the hint is set for after one move, the green pair is played, which leaves the listed
    // cells alone.
    if (move == 1) Move(2, 1);
    // The glow begins about two seconds after the board is ready: not yet at 1.8, but by 2.1.
    Loop::Run(1.8);
    EXPECT_FALSE(Glows(0, 0));
    Loop::Run(0.3);
    EXPECT_TRUE(Glows(0, 0) && Glows(1, 0));
    EXPECT_FALSE(Glows(0, 1));
    Tap(0, 1);
    EXPECT_FALSE(Glows(0, 0));
  }
}

}  // namespace
}  // namespace tovik
