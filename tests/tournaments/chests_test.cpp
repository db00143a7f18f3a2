/*
 * Plays chests in the hall from filling to claim and checks what the player gains, what is saved
 * and what is reported. A test usually fixes a chest's contents, which also notes the stock; then
 * Reveal opens the chest, Claim taps a button and waits for the window to go, and Gained compares
 * the stock with the note. Progress is set up straight in the user's server data. The last tests
 * cover the flight of props and the gifts handed out at a visit.
 */
#include "engine/storage/store.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "platform/analytics_sink.h"
#include "player/activity_info/activity_info_model.h"
#include "player/chests/chest_helper.h"
#include "player/hall_facade/hall_facade.h"
#include "player/layers/layer_config_model.h"
#include "player/props/prop_helper.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

using enum KvConst::PROP_FROM;
using KvConst::PROP_ID::COIN;
using KvConst::PROP_ID::HAMMER;

class Chests : public HallTest {
 protected:
  /// From now on the chest holds 50 coins and 2 hammers.
  void FixContents(KvConst::PROP_FROM kind) {
    // One entry per slot leaves the roll nothing to choose, and the 99999 band covers the levels
    // used here.
    const Json table = Json::Parse(R"([{"99999": [{"id": 1, "count": 50, "weight": 1}]},
                                       {"99999": [{"id": 3, "count": 2, "weight": 1}]}])");
    // This replaces the whole stored text, so contents fixed earlier for another kind are gone.
    Store::SetString(ChestHelper::keyData, Json::Object().Set(PropHelper::SourceName(kind), table).Dump());
    NoteStock();
  }
  void NoteStock() { stock = {PropHelper::GetPropCount(COIN), PropHelper::GetPropCount(HAMMER)}; }
  /// Coins and hammers.
  std::pair<int, int> Gained() const {
    return {PropHelper::GetPropCount(COIN) - stock.first, PropHelper::GetPropCount(HAMMER) - stock.second};
  }
  void Reveal(KvConst::PROP_FROM kind) {
    PopupWindow("OpenChestWindow", kind);
    Run("wait 1\ntap btnOpen\nwait 1");
  }
  // Returns once the window has closed, so a test that looks at the moments in between has to tap
  // the button itself.
  void Claim(std::string_view button = "claimCommonBtn") {
    Run(fmt::format("until {0}\nwait 0.4\ntap {0}\ngone OpenChestWindow", button));
  }
  // The result shares the user's data, so Set on it changes the live chest.
  static Json Box() { return User().Server()["hallBoxData"]; }
  /// The analytics events, in the order recorded, that are among those asked for.
  static std::vector<std::string> Recorded(const std::function<std::string(int, const Json&)>& name) {
    // The callback returns an empty name for events to leave out; records outside the bi channel
    // are dropped too.
    std::vector<std::string> names;
    for (const Json& record : AnalyticsSink::Read()) {
      const std::string named = name(record.GetInt("event"), record["data"]);
      if (record.GetString("channel") == "bi" && !named.empty()) names.push_back(named);
    }
    return names;
  }

  std::pair<int, int> stock;
};

TEST_F(Chests, StarsFillTheStarChestWhoseGuideHoldsTheQueueUntilItIsClaimed) {
  Start(2, Link::Offline);
  EXPECT_FALSE(IsShowing("star_chest_btn"));
  // The win brings 3 stars, so 18 become 21 and pass the goal of 20. The label still shows 18
  // right after the return, and claiming leaves 21 - 20 = 1.
  Box().Set("starCount", 18);
  FixContents(STAR_CHEST);
  ReturnFromLevel();
  EXPECT_EQ(TextOf("star_chest_btn/label"), "18/20");
  // The level label stays at 2 while the guide waits, because the queue behind it moves on after
  // the claim; then the label turns to 3.
  Run("until HallGuideWindow\ngone WinStarWindow\nwait 3\nexpect-text labelLevel Level 2");
  EXPECT_EQ(GameRunningData::Instance().lastHallData.hallBoxStar, 21);

  // Going back while the chest opens must neither grant anything nor prevent the claim that
  // follows.
  Run("tap star_chest_btn\nwait 1\ntap btnOpen\nback\nwait 1");
  EXPECT_EQ(Gained(), std::pair(0, 0));
  Claim();
  EXPECT_EQ(Gained(), std::pair(50, 2));
  Run("until CollectPropWindow 1\ngone CollectPropWindow 1.6");
  DismissPopups();
  Run("expect-text labelLevel Level 3\nexpect-text star_chest_btn/label 1/20");
  Run("tap star_chest_btn\ntap helpButton\nuntil StarchestHelpWindow");
}

TEST_F(Chests, ANewStarGoalWaitsForAnEmptyOrOpenedChest) {
  Start(5, Link::Offline);
  const auto announce = [](int goal) {
    LayerConfigModel::Instance().data.Set("starchest_goal", goal);
    SendNotification(NOTICE_USER_INFO_CHANGE);
    return TextOf("star_chest_btn/label");
  };
  // A goal of 0 leaves the usual 20. With no stars in the chest 30 is taken at once, but with 5
  // stars in it 40 has to wait.
  EXPECT_EQ(announce(0), "0/20");
  EXPECT_EQ(announce(30), "0/30");
  Box().Set("starCount", 5);
  EXPECT_EQ(announce(40), "5/30");

  // 45 stars pay for the goal of 30 and leave 15; the opened chest then takes the waiting goal of
  // 40.
  Box().Set("starCount", 45);
  Reveal(STAR_CHEST);
  Claim();
  Run("wait 0.1\nexpect-text star_chest_btn/label 15/40");

  // 2 stars are short of 40, so opening the window directly grants nothing and takes no stars.
  Box().Set("starCount", 2);
  NoteStock();
  Run("gone CollectPropWindow");
  Reveal(STAR_CHEST);
  Claim();
  EXPECT_EQ(Gained(), std::pair(0, 0));
  EXPECT_EQ(Box()["starCount"], 2);
}

TEST_F(Chests, WinningLevelNineReadiesTheLevelChestWithAGuide) {
  Start(9, Link::Offline);
  Run("tap milestone_chest_btn\nexpect-text labelTip Reach level 10 to open the Level Chest!\ntap ok");
  ReturnFromLevel();
  EXPECT_FALSE(IsShowing("milestone_chest_btn/nodeAnim"));
  Run("until HallGuideWindow\ntap milestone_chest_btn\nwait 1\ntap btnOpen");
  // Under the guide the reward is claimed with closeObj, and the next goal is then level 20.
  Claim("closeObj");
  DismissPopups();
  EXPECT_EQ(TextOf("milestone_chest_btn/label"), "Level 20");
}

TEST_F(Chests, TheLevelChestMovesPastThePlayerInWholeStepsAndAsksTwiceForARating) {
  Start(5, Link::Offline);
  LayerConfigModel::Instance().data.Set("rate_open", 1);
  // A pendingGoal of 0 or below means steps of 10; otherwise it is the step itself. Steps are
  // added until the result exceeds the player's level: from 65 by 15 past 99 goes 80, 95, 110.
  // Equal is not enough, so at level 20 the chest at 20 moves to 30. The rating is asked for at
  // the chests of level 20 and 50.
  const struct {
    int level, chestLevel, pendingGoal, next;
    bool asks;
  } cases[] = {{19, 10, 0, 20, false},
               {20, 20, -5, 30, true},
               {39, 30, 0, 40, false},
               {50, 50, 15, 65, true},
               {99, 65, 15, 110, false}};
  for (const auto& [level, chestLevel, pendingGoal, next, asks] : cases) {
    User().Server().Set("currentLevel", level);
    Box().Set("level", chestLevel);
    LayerConfigModel::Instance().data.Set("levelchest_goal", pendingGoal);
    Reveal(LEVEL_CHEST);
    Claim();
    EXPECT_EQ(Box()["level"], next);
    EXPECT_EQ(IsWindowOpen("HallGuideRateWindow"), asks) << level;
    DismissPopups();
  }
}

TEST_F(Chests, TheFlyingChestShrinksAwayOnceItsRewardsAreGranted) {
  Start(20, Link::Offline);
  DismissPopups();
  LayerConfigModel::Instance().data.Set("rate_open", 1);
  Box().Set("level", 20);
  FixContents(LEVEL_CHEST);
  Reveal(LEVEL_CHEST);
  // The rating prompt that is due keeps the window a while after the grant.
  Run("until claimCommonBtn\nwait 0.4\ntap claimCommonBtn\nwait 0.6");
  // Claim would wait for the window to go, but the shrinking box has to be caught on its way: 0.6
  // seconds after the tap the rewards are granted and the scale is between 0.5 and 1. After
  // another 0.6 the box is gone while the window still stands.
  EXPECT_EQ(Gained(), std::pair(50, 2));
  EXPECT_FALSE(IsShowing("rewardLight"));
  ASSERT_TRUE(IsShowing("aniBox"));
  const float scale = Driver::TryFind("aniBox")->Scale().x;
  EXPECT_GT(scale, 0.5f);
  EXPECT_LT(scale, 1);
  Run("wait 0.6");
  EXPECT_TRUE(IsShowing("OpenChestWindow"));
  EXPECT_FALSE(IsShowing("aniBox"));
}

TEST_F(Chests, TheRatingPromptOfAQueuedChestAndItsComplaintHaveTheirTurnBeforeTheNextPopup) {
  Start(20, Link::Offline);
  DismissPopups();
  LayerConfigModel::Instance().data.Set("rate_open", 1);
  Box().Set("level", 20);
  HallFacade::AddTask({kNoOwner, [] { PopupWindow("OpenChestWindow", LEVEL_CHEST); }});
  HallFacade::AddTask({kNoOwner, [] { PopupWindow("HallSettingsWindow"); }});
  // Starts the first task. The settings window is the second and would show if the queue moved on
  // too early, which the 3 second waits below give it time to do.
  HallFacade::DoNextTask(false);
  Run("wait 1\ntap btnOpen\nwait 1");
  Claim();
  Run("until HallGuideRateWindow\nwait 3");
  EXPECT_FALSE(IsShowing("HallSettingsWindow"));
  Run("tap HallGuideRateWindow/complain\nuntil HallGuideComplainWindow\nwait 3");
  EXPECT_FALSE(IsShowing("HallSettingsWindow"));
  Run("tap HallGuideComplainWindow/submit\nuntil HallSettingsWindow");
  EXPECT_FALSE(IsWindowOpen("HallGuideComplainWindow"));
}

TEST_F(Chests, AWatchedAdvertisementMultipliesAndAFailedOneLeavesThePlainClaim) {
  Start(12);
  // FixContents notes the stock anew, so each Gained below counts one opening alone.
  const auto open = [&](int plus) {
    DismissPopups();
    GetModelData(ModelName::kAdsConfig)["mainADRewardConfig"]["MainDailyDouble"]["default"][0].Set("plus", plus);
    FixContents(LEVEL_CHEST);
    Reveal(LEVEL_CHEST);
  };
  Run("native ad accept");
  open(3);
  EXPECT_TRUE(IsShowing("rewardLight"));
  EXPECT_EQ(TextOf("claimAdBtn"), "Claim x3");
  Claim("claimAdBtn");
  // Three times 50 coins and 2 hammers, while the analytics record keeps the plain 50.
  EXPECT_EQ(Gained(), std::pair(150, 6));
  EXPECT_EQ(AnalyticsSink::Find(202491023).back()["reward1"], "50");
  EXPECT_EQ(AnalyticsSink::Find(202490019).back()["playWindowName"], "open_chest_window_LEVEL_CHEST");
  EXPECT_EQ(AnalyticsSink::Find(202490073).back()["param_0"], "open_chest_window_LEVEL_CHEST");

  // A factor of 0 must not take the reward away: the claim pays once.
  open(0);
  Claim("claimAdBtn");
  EXPECT_EQ(Gained(), std::pair(50, 2));

  // The failed advertisement brings a tip and leaves the chest unclaimed, so claimWordBtn can
  // still pay the plain amount.
  Run("native ad fail");
  open(2);
  Run("tap claimAdBtn\nuntil HallTipWindow");
  Claim("claimWordBtn");
  EXPECT_EQ(Gained(), std::pair(50, 2));
}

TEST_F(Chests, TheActivitiesChestsResetTheirSourcesAndTellTheServer) {
  Start(5);
  const Json hunt = User().Server()["hallHuntData"], month = User().Server()["monthActivity"];
  hunt.Set("huntCount", 10)["currentStatus"].Set("sn", "h7");
  month.Set("sn", "m3");
  ActivityInfoModel::Instance().data.Ensure("treasure_hunt").Set("sn", "h7");
  for (const auto kind : {TREARSURE_HUNT, Month_chest2}) {
    FixContents(kind);
    Reveal(kind);
    EXPECT_FALSE(IsShowing("rewardLight")) << "the light is the flying chests'";
    Claim();
    EXPECT_EQ(Gained(), std::pair(50, 2));
  }
  Run("wait 1");
  // Claiming the hunt clears its count and drops its activity entry, while the second month chest
  // sets the middle status to 2.
  EXPECT_EQ(hunt["huntCount"], 0);
  EXPECT_FALSE(ActivityInfoModel::Instance().GetData("treasure_hunt"));
  EXPECT_EQ(month["chestBtnStatus"], Json::Array({0, 2, 0}));
  const std::vector<Json> sent = Server().Received("event_submit_result");
  ASSERT_EQ(sent.size(), 2u);
  // The two messages differ in shape: the hunt sends the props with their counts, the month
  // activity just the chest's number.
  EXPECT_EQ(sent[0]["sn"], "h7");
  EXPECT_EQ(sent[0]["result"].Dump(), R"([{"prop_id":1,"prop_num":50},{"prop_id":3,"prop_num":2}])");
  EXPECT_EQ(sent[1]["sn"], "m3");
  EXPECT_EQ(sent[1]["type"], "month_activity");
  EXPECT_EQ(sent[1]["result"].Dump(), R"({"id":2})");
  const auto monthChest = [](int event, const Json& data) -> std::string {
    if (event == 202491103 && data.GetString("window_name").starts_with("side_chest")) return "gain";
    return event == 202491073 ? "opened" : "";
  };
  EXPECT_EQ(Recorded(monthChest), (std::vector<std::string>{"gain", "gain", "opened"}));
}

TEST_F(Chests, TwoTapsOnTheTeamChestGrantOnceAndAnEmptyChestCanBeClaimed) {
  Start(5, Link::Offline);
  User().Server()["teamChest"].Set("star", 100);
  FixContents(TEAM_CHEST);
  PopupWindow("OpenChestWindow", TEAM_CHEST);
  // This chest needs no tap on btnOpen. The second claim tap follows the first directly and must
  // not pay again.
  Run("wait 1.5\ntap claimCommonBtn\ntap claimCommonBtn\ngone OpenChestWindow");
  EXPECT_EQ(Gained(), std::pair(50, 2));
  EXPECT_EQ(User().GetInt("server", "teamChest", "star"), 0);

  // An empty slot list gives no rewards, and the claim still has to close the window.
  Store::SetString(ChestHelper::keyData, R"({"Month_chest1": []})");
  Reveal(Month_chest1);
  Claim();
}

TEST_F(Chests, PropsFlyInBoundedNumbersAndTheirWindowAlwaysCloses) {
  Start(5, Link::Offline);
  int arrivals = 0;
  std::vector<int> reported;
  RegisterListener(NOTICE_PROP_REACH_END, Ref(&Hall()), [&] { ++arrivals; });
  RegisterListener(NOTICE_ALL_PROP_REACH_END, Ref(&Hall()),
                   [&](const std::vector<int>& ids, KvConst::PROP_FROM, Ref<Node>) { reported = ids; });
  // Two timed anvils share one icon, so with 2 hammers 3 arrive. 100000 hammers and one anvil stop
  // at 12 in all. With no props nothing flies, yet the window closes and the hammer's id is still
  // reported.
  const struct { int hammers, timedAnvils, icons; } cases[] = {{2, 2, 3}, {100000, 1, 12}, {0, 0, 0}};
  for (const auto& [hammers, timedAnvils, icons] : cases) {
    arrivals = 0;
    reported.clear();
    PropHelper::ChangePropCount(HAMMER, hammers, STAR_CHEST);
    if (timedAnvils > 0) PropHelper::ChangePropCount(KvConst::PROP_ID::ANVIL_FREE, timedAnvils, STAR_CHEST, 60);
    Run("wait 0.1\ngone CollectPropWindow 3");
    EXPECT_EQ(arrivals, icons);
    EXPECT_EQ(reported, (timedAnvils > 0 ? std::vector{3, 12} : std::vector{3}));
  }
}

TEST_F(Chests, GiftsAreGrantedOnceEvenWhenTheirConfirmationIsLost) {
  for (const char* gift : {R"({"type": "cs", "id": "7", "config": {"1": 100, "3": 2, "junk": 5}})",
                           R"({"type": "returning", "id": "8", "sn": "returning_gift_1"})"}) {
    Server().config.Edit("gifts")["list"].Add(Json::Parse(gift));
  }
  // The first two confirmations are refused, so the client has to know on later visits what it has
  // already granted.
  Server().faults.Add("profile_fetch_gift_success", {.refuse = 400001, .times = 2});
  Enter(5);
  NoteStock();
  Run("until titleReturn\nback\ntap claim\nuntil titleCS\ntap claim");
  DismissPopups();
  // The customer service gift brings 100 coins and 2 hammers; the other 100 coins come from the
  // returning gift.
  EXPECT_EQ(Gained(), std::pair(200, 2));
  const auto giftRecords = [](int event, const Json& data) -> std::string {
    if (event == 202491103 && data.GetString("window_name").starts_with("returnback")) {
      return "log " + data.GetString("window_name");
    }
    // Grants are told apart by their source, so those that belong to neither gift are left out.
    const auto from = static_cast<KvConst::PROP_FROM>(data.GetInt("from"));
    const bool isGift = from == returning_gift_1 || from == CUSTOMER_SERVICE;
    return event == 202490018 && isGift ? "grant " + data.GetString("propId") : "";
  };
  EXPECT_EQ(Recorded(giftRecords),
            (std::vector<std::string>{"log returnback_package", "grant 1", "grant 7", "log returnback_package",
                                      "grant 1", "log returnback_package_3", "grant 3"}));

  // Later visits must neither show the reward window again nor leave a gift marked as waiting.
  for (int visit = 0; visit < 3; ++visit) {
    Revisit();
    EXPECT_EQ(std::ranges::count(DismissPopups(), "HallRewardWindow"), 0);
  }
  EXPECT_FALSE(User().GetBool("returningGift", "reward") || User().GetBool("customerServiceGift", "reward"));
}

}  // namespace
}  // namespace tovik
