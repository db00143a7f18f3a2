/*
 * Types commands into the tester's console and compares its answer label with what changed in the
 * player's data and what reached the server. Access hangs on a flag in the binding's reply, so
 * StartAsTester sets it before the start.
 */
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"
#include "engine/ui/input_field.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/jigsaw/jigsaw_model.h"
#include "player/props/prop_helper.h"
#include "shell/console/gm_commands.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

class Console : public HallTest {
 protected:
  void StartAsTester() {
    Server().config.Edit("replies/bind_user").Set("is_debug", true);
    Start(2);
    Run("tap showBtn");
  }

  std::string Send(std::string_view line) {
    Driver::Find("edit")->Get<InputField>()->SetText(line);
    Run("tap send\n wait 0.1");
    return TextOf("lab");
  }

  static int Coins() { return PropHelper::GetPropCount(KvConst::PROP_ID::COIN); }
};

TEST_F(Console, IsOutOfReachOfPlayers) {
  Start(2);
  const int coins = Coins();
  EXPECT_FALSE(IsShowing("showBtn"));
  // Called past the missing button, to show that the command itself is refused as well.
  RunGmCommand("changeself 1 100");
  RunGmCommand("show server");
  Run("wait 0.1");
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Server().Received("tool_shell").size(), 0u);
}

TEST_F(Console, APresetIsCompletedByTyping) {
  StartAsTester();
  const int coins = Coins();
  // The tapped preset fills in the command and the typing adds its arguments: prop 1, the coins,
  // and 100 of them.
  Run("tap GmTipCell[1]\n type 1 100\n tap send\n expect-text lab 设置完成");
  EXPECT_EQ(Coins(), coins + 100);
}

TEST_F(Console, RunsItsOwnCommandsAndPassesOnTheRest) {
  StartAsTester();
  // A copy is needed, as the commands below would otherwise change both sides of the comparison.
  const Json before = User().Server().Clone();
  // Incomplete, malformed or oversized arguments still get the usual answer, but must leave the
  // data alone.
  for (const char* line : {"changeself 1", "changeself 1  5", "changeself 1 99999999999", "resetDaily_challenge 3",
                           "addJigsawBrush", "popwindow NoSuchWindow", "popwindow", "test"}) {
    EXPECT_EQ(Send(line), "设置完成") << line;
    EXPECT_EQ(User().Server(), before) << line;
  }
  // This build carries no plain level texts to encipher.
  EXPECT_FALSE(DataFolder::Exists("Resources/Skin1/LevelJiaMi/0501.txt"));
  EXPECT_EQ(Send("switch test"), "命令错误！！");
  EXPECT_EQ(Send("showServer"), "Server : OnLine");
  EXPECT_EQ(Server().Received("tool_shell").size(), 0u);
  EXPECT_THAT(Send("show user"), testing::HasSubstr("(level 2)"));
  for (const char* line : {"no such thing", "idledebug"}) EXPECT_EQ(Send(line), "错误!!") << line;
  // "show user" and the two unknown lines were passed on; the console's own commands were not.
  EXPECT_EQ(Server().Received("tool_shell").size(), 3u);

  Send("addJigsawPuzzle 20");
  // Asking for 20 stops at the full puzzle.
  EXPECT_EQ(JigsawModel::Instance().PuzzleCount(), JigsawModel::kPieces);
  Settings::Set("test_hello_url", "http://localhost:8790/game_info");
  EXPECT_EQ(Send("switch to test"), "准备重新登录...");
  Run("wait 1");
  // The first binding was the start's, the second comes from the switch.
  EXPECT_EQ(Server().Received("bind_user").size(), 2u);
  EXPECT_EQ(Send("showServer"), "Server : Test");
  EXPECT_EQ(Send("reset"), "设置成功");
  EXPECT_EQ(User().currentLevel(), 1);
}

}  // namespace
}  // namespace tovik
