/*
 * Checks how failed starts, idle hours and a player's return raise the difficulty level, and how
 * that level then acts during play. The tests edit the rule tables inside the config model, call
 * DifficultyScoreHelper and read the level from a global. The later tests start a level first,
 * then initialise the managers and drive them with notices alone, without playing on a board.
 */
#include "engine/storage/store.h"
#include "framework/constants/notices/board.h"
#include "framework/constants/notices/play.h"
#include "rules/difficulty/diff_manager.h"
#include "rules/difficulty/difficult_config_model.h"
#include "rules/difficulty/difficulty_score_helper.h"
#include "rules/difficulty/fall_diff_booster_score_manager.h"
#include "rules/level/level_loader.h"
#include "rules/level/level_source.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

using testing::ElementsAre;

class DifficultyTest : public PlayerTest {
 protected:
  DifficultyTest() {
    LevelLoader::SetTestLevel(LevelSource::Compile("moves 20\n| . ."));
    LevelLoader::LoadLevel();
  }

  static Json Config() { return GetModel<DifficultConfigModel>().Data(); }
  // The result refers into the model's own data, so a Set on it changes the rule that the next
  // OnGameStart reads.
  static Json Rule() { return Config().Find("level_config", User().currentLevel(), "group", User().userLayer()); }
  static int Start() {
    DifficultyScoreHelper::OnGameStart();
    return Const::DIFFLEVEL;
  }
};

TEST_F(DifficultyTest, FailuresRaiseTheLevelAndAWinClearsIt) {
  Rule().Set("starttime", 2).Set("startscore", 10).Set("score", 25);
  // Braces evaluate their elements from left to right, so these are six starts in order, none
  // followed by a win. With starttime 2 the first two stay at 0, then the level climbs through 1
  // and 4 to 6 and stays there.
  EXPECT_THAT((std::array{Start(), Start(), Start(), Start(), Start(), Start()}), ElementsAre(0, 0, 1, 4, 6, 6));
  DifficultyScoreHelper::OnGameSuccess();
  EXPECT_EQ(Start(), 0);
}

TEST_F(DifficultyTest, ANewPlayerSavesTheShippedTablesAndARestartTakesWhatWasSaved) {
  for (const std::string_view name : {ModelName::kDifficultConfig, ModelName::kDayDifficultConfig}) {
    SCOPED_TRACE(name);
    const Json saved = Json::Parse(Store::GetString(name));
    EXPECT_EQ(saved.GetString("version"), "default");
    EXPECT_EQ(saved, GetModelData(name));
  }
  Store::SetString(ModelName::kDifficultConfig, R"({"version": "7", "level_config": {}})");
  // Text that does not parse must neither stop the start nor get lost: the default table takes its
  // place and the text moves to the backup key.
  Store::SetString(ModelName::kDayDifficultConfig, "not a table");
  RestartModels();
  EXPECT_EQ(GetModel<DifficultConfigModel>().GetString("version"), "7");
  EXPECT_EQ(GetModelData(ModelName::kDayDifficultConfig).GetString("version"), "default");
  EXPECT_TRUE(GetModelData(ModelName::kDayDifficultConfig).Find("levels_config", 1).IsObject());
  EXPECT_EQ(Store::GetString(fmt::format("{}_BACKUP", ModelName::kDayDifficultConfig)), "not a table");
}

TEST_F(DifficultyTest, HoursWithoutAWinAndAReturnGivePointsOnce) {
  // A starttime of 99 keeps the few starts below from adding points as failures.
  Rule().Set("starttime", 99);
  EXPECT_EQ(Start(), 0);
  Clock::Skip(12 * 3600);
  EXPECT_EQ(Start(), 2);

  DifficultyScoreHelper::OnGameSuccess();
  DifficultyScoreHelper::SetStartRecurUser(Json::Array({"30", 10}));
  // The second start still gives 3, so the return is not paid twice.
  EXPECT_THAT((std::array{Start(), Start()}), ElementsAre(3, 3));
}

TEST_F(DifficultyTest, PhasesAlternateAndTheLastMovesAreSpecial) {
  Rule().Set("starttime", 0);
  Config()["difficult_config"]["plan"][Config().GetString("level_config", 20, "plan")]
      .Set("spStep", 5)
      .Set("norStep", 5);
  Start();
  const Ref<DiffManager> diff = Node::Create("diff")->Add<DiffManager>();
  diff->Init();

  std::string phases;
  for (int left = 19; left >= 0; --left) {
    SendNotification(NOTICE_CHANGE_MOVE, left);
    // An S needs both the state and a raised fall weight, so a phase that is announced but has no
    // effect on the falls shows as a dash.
    phases += diff->GetNowDiffState() == DiffState::Special && Const::DIFFFALLWEIGHT[5] > 1 ? 'S' : '-';
  }
  // Moves 19 to 16 are special, 15 to 11 normal and 10 to 6 special. The next normal phase would
  // run from 5 to 1, but the last five moves, 4 to 0, cut it down to one.
  EXPECT_EQ(phases, "SSSS-----SSSSS-SSSSS");
}

TEST_F(DifficultyTest, TheDreamLevelKeepsTheBestBoosterUntilQuietMovesResetIt) {
  Rule().Set("loseTime", 1);
  Start();
  const Ref<Node> scene = Node::Create("scene");
  scene->Add<DiffManager>()->Init();
  const auto dream = scene->Add<FallDiffBoosterScoreManager>();
  dream->Init();

  SendNotification(NOTICE_CHANGE_MOVE, 4);
  SendNotification(NOTICE_PROP_USE, Const::PropType::UseBomb);
  SendNotification(NOTICE_PROP_USE, Const::PropType::MixRocket);
  // Fifteen finished falls leave the score standing, and the sixteenth resets the level.
  for (int i = 0; i < 15; ++i) SendNotification(NOTICE_FALL_FINISH);
  EXPECT_EQ(dream->GetCurrentScore(), Config().GetInt("diff_dream_config", "scores", 4));
  EXPECT_GT(dream->GetCurrentFallDiffLevel(), 0);
  SendNotification(NOTICE_FALL_FINISH);
  EXPECT_EQ(dream->GetCurrentFallDiffLevel(), 0);
}

}  // namespace
}  // namespace tovik
