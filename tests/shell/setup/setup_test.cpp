/*
 * Feeds setup replies to the client and checks what the layer, group, idle and ad slot settings
 * take from them. The handlers of these replies are installed by the first bind_user notice, so
 * ServerSetupTest sends one before each test. The PlayerTest case starts without it to show the
 * difference, and the two GameTest cases launch the whole game.
 */
#include <gmock/gmock.h>

#include "engine/ui/fonts.h"
#include "framework/constants/level_state.h"
#include "framework/framework.h"
#include "idle/model/idle_data_model.h"
#include "player/layers/ab_strategy_model.h"
#include "player/layers/layer_config_model.h"
#include "shell/network/sdk_base_info.h"
#include "shell/network/tcp.h"
#include "shell/setup/update_prompt.h"
#include "tests/support/game_test.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

// Publishes a successful bind_user reply directly as a notice, so no connection is needed.
void Bind() {
  SendNotification(TCPEventType::BIND_USER,
                   Json::Parse(R"({"cmd": "bind_user", "result": {"code": 0, "user_info": {"user_id": 7}}})"));
}

/// The handlers of the setup replies come with the first binding.
class ServerSetupTest : public PlayerTest {
 protected:
  ServerSetupTest() { Bind(); }
};

TEST_F(PlayerTest, TheSetupIsTakenOnceABindingHasAskedForIt) {
  // Sends all three replies, then joins the shop type, the hall skin and the banner id into one
  // text. Before binding this gives 0, Skin1/ and nothing; afterwards 1, Skin3/ and b.
  const auto reply = [this] {
    Reply("profile_setup", R"({"shop_setting": {"status": "open"}})");
    Reply("tool_ab_test_init", R"({"status": true, "sn": "13", "setting": {"hall_home": 3}})");
    Reply("profile_rule", R"({"rule_config": {"ad_slotid_2": {"banner": "b"}}})");
    return std::to_string(LayerConfigModel::Instance().ShopType()) +
           ABStrategyModel::Instance().GetString("hall_home") + SDKBaseInfo::SystemInfo::vexraBannerId;
  };
  EXPECT_EQ(reply(), "0Skin1/");
  Bind();
  EXPECT_EQ(reply(), "1Skin3/b");
}

TEST_F(ServerSetupTest, AGroupIsKeptOnlyWithAKnownSerialAndKnownSkins) {
  // Holds one usable skin number, a path, a number given as text that isn't accepted as a skin,
  // and a plain count.
  const Json setting = Json::Parse(R"({"hall_home": 3, "ViewSkin": "/../..", "hall_top": "7", "Boostercount": 9})");
  const size_t setups = Sent("profile_setup").size();
  // Accepted and refused serials alternate, so "12" after "13a" also shows that a refused group
  // brings back the defaults instead of leaving the previous group in force.
  for (const auto& [sn, isKept] : {std::pair{"13a", true}, {"12", false}, {"100", true}, {"1", false}}) {
    Reply("tool_ab_test_init", Json::Object({{"status", true}, {"sn", sn}, {"setting", setting}}).Dump());
    const ABStrategyModel& group = ABStrategyModel::Instance();
    EXPECT_EQ(group.GetString("hall_home"), isKept ? "Skin3/" : "Skin1/") << sn;
    EXPECT_EQ(group.GetInt("Boostercount") == 9, isKept) << sn;
    // These two fall back to the default skin in every round, even when the serial is accepted.
    EXPECT_EQ(group.GetString("ViewSkin") + group.GetString("hall_top"), "Skin1/Skin1/");
    EXPECT_FALSE(group.GetBool("can_request"));
  }
  // Each of the four replies is followed by one new profile_setup request, whether its group was
  // kept or not.
  EXPECT_EQ(Sent("profile_setup").size(), setups + 4);
}

TEST_F(ServerSetupTest, AFaultySectionLeavesTheOthersAlone) {
  // The package section is a number, yet the sections after it are still read. The speed arrives
  // as the text "30" and is stored as the float 30.
  Reply("profile_setup", R"({"package": 5, "team_guide": {"level": 33}, "redenvelope_setting": {"level_max": 3},
                             "shop_setting": {"status": "open"}, "idle_config": {"idle_config": {"speed": ["30"]}}})");
  EXPECT_TRUE(LayerConfigModel::Instance().ShopType());
  EXPECT_EQ(IdleDataModel::Instance().Config.SpeedValue, std::vector<float>{30});
  EXPECT_EQ(User().GetInt("server", "teamInviteGuide", "level"), 33);
  EXPECT_TRUE(User().GetBool("server", "teamInviteGuide", "enable"));
}

TEST_F(ServerSetupTest, AnEmptySlotIdKeepsTheOneInUse) {
  SDKBaseInfo::SystemInfo::vexraRewardVideoId = "old";
  // The same section carries an empty and a filled id: the first leaves "old" alone, the second is
  // taken, which gives "oldb".
  Reply("profile_rule", R"({"rule_config": {"ad_slotid_2": {"reward": "", "banner": "b"}}})");
  EXPECT_EQ(SDKBaseInfo::SystemInfo::vexraRewardVideoId + SDKBaseInfo::SystemInfo::vexraBannerId, "oldb");
}

TEST_F(GameTest, TheUpdatePromptReadsItsOwnRuleAmongOthers) {
  Server().config.Set("rules/update", Json::Parse(R"({"is_force_update": true, "url": "https://tovik.example/new"})"));
  Launch(1);
  AwaitScene();
  // Asks for another rule just before the update prompt asks for its own, so the prompt has to
  // pick out the right answer.
  LayerConfigModel::RequestProfileRule("max_life");
  RequestUpdateWindow();
  Run("wait 0.1");
  EXPECT_TRUE(KvConst::NeedShowUpdateWindow);
}

TEST_F(GameTest, TheFontsOfEveryWeightInUseAreSetUpSoonAfterTheFirstScene) {
  Launch(1);
  EXPECT_THAT(PreparedWeights(), testing::IsEmpty()) << "not while the first scene starts";
  Run("wait 2");
  // The templates' own, the default and that of bold words.
  EXPECT_THAT(PreparedWeights(), testing::IsSupersetOf({500, 700, 800, 900}));
}

}  // namespace
}  // namespace tovik
