/*
 * Plays the builder game's screens from the hall button to the building site: payments that fly as
 * coins and diamonds, upgrades, earnings while away, the chest, the speed offer, exchanges, the
 * gallery and the loading cover. A fixed tuning makes the amounts predictable, and tests start in
 * the hall or on the site with no coins. They drive the screens by scripts or notices and compare
 * the model in memory, the stored save, the shown text and the analytics records, since a payment
 * can be saved before its coins have landed.
 */
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/constants/notices/idle.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "idle/facade/idle_facade.h"
#include "idle/flights/float_coin.h"
#include "idle/flights/idle_fly_coin.h"
#include "idle/main_view/idle_top_bar_mode.h"
#include "idle/model/idle_buff_manager.h"
#include "idle/model/idle_data_model.h"
#include "idle/site/idle_main_scene.h"
#include "platform/analytics_sink.h"
#include "player/props/prop_helper.h"
#include "player/storage/stored_model.h"
#include "player/words/word.h"
#include "shell/console/gm_commands.h"
#include "shell/login/shell_facade.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

constexpr int kHallEnter = 202493001, kCoinChange = 202493028, kBuffClick = 202493032, kExchangeClick = 202493035;
constexpr int kViewShow = 202493025;

/// The workers produce 12 coins a second on paper, but are too slow to place a brick, so only the screens pay.
constexpr char kTuning[] = R"({
    "start_level": 12, "speed": [2500, 2500, 2500], "speed_cost": [100, 7, 7], "worker": [3], "benefit": [10000],
    "T1": 10, "B1": 50, "B2": 101, "O": 0.5,
    "adconfig": {"offline_plus": 2.5, "offline_adcount": 1, "levelup_plus": 3, "levelup_adcount": 1,
                 "levelup_count": 2, "passlevel_level": [12]},
    "speedbuff": {"icon_interval": 4, "icon_duration": 3, "duration": 65, "value": 2, "use_times": 1, "diamond": 20},
    "diamond": {"passlevel_num": 3, "passlevel_interval": 2, "exchange_rate": 0.5, "exchange_times": 2,
                "exchange_default_num": 50, "exchange_coin_rate": 100, "exchange_coin_count": 1,
                "exchange_coin_default_num": 0}})";

class IdleScreensTest : public HallTest {
 protected:
  static IdleDataModel& Model() { return IdleDataModel::Instance(); }
  // Reads the stored save and not the model in memory, so a test can tell whether an amount was
  // really written.
  static Json Saved() { return LoadStored("KEY_GUEST_INFO_idle"); }
  static int HallCoins() { return PropHelper::GetPropCount(KvConst::PROP_ID::COIN); }
  static bool Toasts(std::string_view word) { return TextOf("HallTipWindow") == Word::GetWord(word); }

  static void Configure(std::string_view block) {
    Model().SetConfig(Json::Object({{"idle_config", Json::Parse(block)}}), false);
    // The notice makes the hall button follow the new configuration.
    SendNotification(NOTICE_BUILD_STATE_CHANGE);
  }

  /// The values of the latest record of that event.
  static std::string Logged(int event) {
    // Joins the values of the keys that start with "param_", as in "1212 0 1212 passlevel".
    // Without a record of the event, at() throws and the test fails.
    const std::vector<Json> records = AnalyticsSink::Find(event);
    std::string values;
    for (const auto& [key, value] : records.at(records.size() - 1).Members()) {
      if (key.starts_with("param_")) values += (values.empty() ? "" : " ") + value.AsString();
    }
    return values;
  }

  // Starts from 0 coins, so the sums in the tests are absolute, and lets ads succeed until a
  // script says otherwise.
  void StartInHall(int level = 12) {
    Start(level);
    Configure(kTuning);
    Model().Coin = 0;
    Run("native ad accept");
  }

  // Waits for both covers to go, as they would lie over the buttons.
  void EnterSite() { Run("tap build_btn\nuntil IdleMainView\ngone GameLoadingScene\ngone node_loading"); }
  void LeaveSite() {
    Run("tap btn_home\nuntil HallHomeView\ngone GameLoadingScene");
    DismissPopups();
  }
  void StartOnSite() {
    StartInHall();
    EnterSite();
  }

  /// Returns what the window offers.
  int64_t ReturnAfter(double seconds) {
    // The site must be left before the clock is moved, because the time away counts from leaving;
    // the entry then opens the window with the offer.
    LeaveSite();
    Clock::Skip(seconds);
    EnterSite();
    return ToInteger(TextOf("text_money")).value();
  }
};

TEST_F(IdleScreensTest, TheHallButtonFollowsTheConfigurationAndTheProgress) {
  // Level 11 is one short of the tuning's start level of 12, so the tap gives a message and no
  // site.
  StartInHall(11);
  Run("tap build_btn");
  EXPECT_EQ(TextOf("HallTipWindow"), Word::Format("Bu_tip4", 12));
  EXPECT_EQ(Logged(kHallEnter), "1 0 lowlevel");

  Configure(R"({"is_open": false})");
  EXPECT_FALSE(IsShowing("build_btn"));
  // One part short of the whole must read 99%, not a rounded 100%.
  Model().PartsUsed = Model().PartsCount - 1;
  // Lowering the start level to 11 lets the same player in.
  Configure(R"({"is_open": true, "start_level": 11})");
  EXPECT_EQ(TextOf("build_btn"), "99%");
  EnterSite();
}

TEST_F(IdleScreensTest, AWonLevelFliesDiamondsAndThenCoinsToTheButton) {
  StartInHall();
  ReturnFromLevel();
  // The diamonds are paid and saved first, with the coins still at 0.
  ASSERT_TRUE(Loop::RunUntil([] { return Model().Diamond > 0; }, 5));
  EXPECT_EQ(Saved().GetInt("Diamond"), 3);
  EXPECT_EQ(Model().Coin, 0);
  ASSERT_TRUE(Loop::RunUntil([] { return Model().Coin > 0; }, 1.5));
  // The coins arrive one by one, so the first has landed here and the sum is not complete. The
  // whole is 1212, or 101 times the 12 coins a second.
  EXPECT_LT(Model().Coin, 1212);
  DismissPopups();
  EXPECT_EQ(Saved().GetInt("Coin"), 1212);
  EXPECT_EQ(Logged(kCoinChange), "1212 0 1212 passlevel");

  // The second win is level 13, which the list of paying levels does not hold and which falls
  // within the interval of 2 for diamonds.
  ReturnFromLevel();
  DismissPopups();
  EXPECT_EQ(std::pair(Model().Coin, Model().Diamond), std::pair(int64_t{1212}, int64_t{3})) << "13 pays neither";
}

TEST_F(IdleScreensTest, TheQueueMovesOnToTheCoinsEvenWhenTheButtonGoesDuringTheDiamonds) {
  StartInHall();
  bool diamondsAsked = false, coinsAsked = false;
  // The address of the flag identifies the listener, which has to be removed before the flag goes
  // out of scope.
  RegisterListener(NOTICE_BUILD_BTN_COLLECT_DIAMOND_ANI, &diamondsAsked, [&] { diamondsAsked = true; });
  RegisterListener(NOTICE_BUILD_BTN_COLLECT_ANI, &coinsAsked, [&] { coinsAsked = true; });
  ReturnFromLevel();
  ASSERT_TRUE(Loop::RunUntil([&] { return diamondsAsked; }, 5));
  Loop::Run(0.1);
  ASSERT_FALSE(coinsAsked);
  // Takes away the target while the diamonds are flying; the queue must not wait for a landing
  // that can no longer happen.
  Driver::Find("build_btn")->Destroy();
  EXPECT_TRUE(Loop::RunUntil([&] { return coinsAsked; }, 2));
  RemoveListener(&diamondsAsked);
  RemoveListener(&coinsAsked);
}

TEST_F(IdleScreensTest, AFlightCutShortPaysItsRestOnce) {
  StartInHall();
  // The flight is cut once by a new visit to the hall and once by quitting.
  for (const Action& cut : {Action([&] { Revisit(); }), Action(Loop::Quit)}) {
    Model().Coin = 0;
    SendNotification(NOTICE_IDLE_FLY_COIN, Vec3(), 1003);
    // Some coins have landed by now and others are still in the air, so the cut has a rest to pay.
    Loop::Run(1.6);
    ASSERT_GT(Model().Coin, 0);
    UnityFacade::RunToEmptyScene();
    cut();
    EXPECT_EQ(Saved().GetInt("Coin"), 1003);
    // Leaves time for late coins to land, which would raise the total if the rest were paid twice.
    Loop::Run(3);
    EXPECT_EQ(Model().Coin, 1003);
  }
}

TEST_F(IdleScreensTest, EachCoinOfAFlightPaysAnEqualShareAndTheLastOneTheRest) {
  StartInHall();
  struct Flight {
    std::string_view kind;
    int64_t amount;
    bool diamonds;
  };
  for (const auto& [kind, amount, diamonds] :
       {Flight{"coin", 19, false}, {"diamond", 16, true}, {"coin", 3, false}, {"gold", 0, false}}) {
    // Starts with the current balance and adds one after each notice, so neighbouring entries
    // differ by one coin's share.
    std::vector<int64_t> totals{diamonds ? Model().Diamond : Model().Coin};
    RegisterListener(diamonds ? IDLE_DIAMOND_CHANGE : IDLE_COIN_CHANGE, &totals,
                     [&] { totals.push_back(diamonds ? Model().Diamond : Model().Coin); });
    bool finished = false;
    const Ref<IdleFlyCoin> flight = IdleFlyCoin::Create();
    const auto coins = static_cast<int64_t>(flight->node->GetAllInChildren<Animator>().size());
    const Ref<Node> target = Driver::Find("build_btn");
    flight->FlyInCurve(target, Vec3(), target->Position(), kind, amount, {kNoOwner, [&] { finished = true; }});
    const Ref<Image> icon = flight->node->GetInChildren<Image>();
    EXPECT_EQ(icon->node->Size(), Sprite::Load(diamonds ? "idle_diamond" : "idle_coin").Size()) << kind;
    ASSERT_TRUE(Loop::RunUntil([&] { return finished; }, 3)) << kind;
    // The list belongs to this pass of the loop, so its listener must go before it does.
    RemoveListener(&totals);

    std::vector<int64_t> shares;
    for (size_t i = 1; i < totals.size(); ++i) shares.push_back(totals[i] - totals[i - 1]);
    std::vector<int64_t> expected(coins - 1, amount / coins);
    // The last coin also takes what the division leaves: 19 over 8 coins would be seven times 2
    // and then 5. An amount of 0 still gives one notice per coin.
    expected.push_back(amount - amount / coins * (coins - 1));
    EXPECT_EQ(shares, expected) << kind;
    EXPECT_EQ(Saved().GetInt(diamonds ? "Diamond" : "Coin"), totals.back()) << kind;
  }
}

TEST_F(IdleScreensTest, APlacedBrickShowsWhatItPaysAboveItselfAndRisesAway) {
  StartOnSite();
  const Vec2 part = IdleFacade::instanceScene->PartOnScreen(0).value();
  const Vec2 screen = Driver::Find("IdleMainView")->Size();
  SendNotification(IDLE_PUT_PART, 0, 0.f);
  const Ref<FloatCoin> coin = Scene::FindComponent<FloatCoin>(Search::All);
  ASSERT_TRUE(coin);
  EXPECT_EQ(TextOf("text_coin"), std::to_string(Model().GetPartCoin()));
  const Vec3 start = coin->node->LocalPosition();
  // Turns window pixels into canvas units measured from the centre: a part at half the window's
  // width gives 0. The vertical position gets another 60 to clear the brick.
  EXPECT_NEAR(start.x, part.x * screen.x / Screen::Width() - screen.x / 2, 0.01);
  EXPECT_NEAR(start.y, part.y * screen.y / Screen::Height() - screen.y / 2 + 60, 0.01);
  Loop::Run(0.6);
  ASSERT_TRUE(coin);
  EXPECT_GT(coin->node->LocalPosition().y, start.y + 90);
  Loop::Run(0.1);
  // After 0.7 s the coin has been destroyed, which empties the reference.
  EXPECT_FALSE(coin);
}

TEST_F(IdleScreensTest, AnUpgradeTakesItsExactPriceAndEndsAtTheTop) {
  StartOnSite();
  const Ref<Button> button = Driver::Find("btn_speedup")->Get<Button>();
  // With 99 of 100 coins the button stays off; the next coin turns it on.
  Model().AddCoin(99);
  EXPECT_FALSE(button->IsInteractable());
  Model().AddCoin(1);
  Run("tap btn_speedup\nexpect-text node_coin 0\nexpect-text btn_speedup/text_lv Lv. 2\nexpect-text btn_speedup/price "
      "7");
  // The second upgrade costs 7 and leaves 1500, shown as 1.5K. It reaches the last of the three
  // speeds, so no price is left to show.
  Model().AddCoin(1507);
  Run("tap btn_speedup\nexpect-text btn_speedup/price Max Level\nexpect-text node_coin 1.5K");
  EXPECT_FALSE(button->IsInteractable());
}

TEST_F(IdleScreensTest, AwayEarningsArePaidByEveryWayOutAndMultipliedOnlyByAWatchedAd) {
  StartOnSite();
  int64_t coins = 0;
  for (const char* wayOut : {"tap btn_claim", "tap closeButton", "back"}) {
    const int64_t offered = ReturnAfter(100);
    // Half of 12 coins a second for 100 s makes 600; the allowance covers the seconds that the
    // change of screens adds.
    EXPECT_NEAR(offered, 630, 30);
    Run(fmt::format("{}\ngone IdleOfflineView 0.1\nwait 2.5", wayOut));
    // Each way out adds its offer to a running sum, so a double or lost payment would show.
    EXPECT_EQ(Model().Coin, coins += offered) << wayOut;
  }

  const int64_t offered = ReturnAfter(100);
  // Neither the tap without a network nor the cancelled ad may pay or use up the day's one ad.
  Run("expect-text text_adplus X2\nnet off\ntap btn_ad\nnet on");
  EXPECT_TRUE(Toasts("Team_nocnt_stn_big"));
  Run("native ad cancel\ntap btn_ad\nwait 2\nnative ad accept\ntap btn_ad\ngone IdleOfflineView");
  // The player leaves before the first coin has landed.
  ReturnAfter(100);
  // The multiplier of 2.5 is applied in whole numbers, multiplying before dividing. The full sum
  // is saved although the player left before a coin landed.
  EXPECT_EQ(Saved().GetInt("Coin"), coins + offered * 5 / 2);
  EXPECT_FALSE(IsShowing("btn_ad"));
  EXPECT_TRUE(IsShowing("btn_ad_img"));
}

TEST_F(IdleScreensTest, TheChestOpensOnlyWhenFullAndOnlySoOftenADay) {
  StartOnSite();
  // The tap on a chest that is not full opens nothing. Once full it holds 600, which the watched
  // ad triples to 1800.
  Run("tap btn_levelup\ngone IdleLevelUpChestView 0\nuntil btn_levelup/alert 10\ntap btn_levelup\ntap btn_ad\nwait 3");
  EXPECT_EQ(Model().Coin, 1800);
  EXPECT_EQ(Logged(kCoinChange), "1800 0 1800 safebox");
  // The day's one ad is spent, so the second chest pays its plain 600 and makes 2400; after two
  // chests the button goes for the day.
  Run("gone btn_levelup/alert 0\nuntil btn_levelup/alert 10\ntap btn_levelup\ngone btn_ad 0\nback\nwait 3");
  EXPECT_EQ(Model().Coin, 2400);
  EXPECT_FALSE(IsShowing("btn_levelup"));
}

TEST_F(IdleScreensTest, TheSpeedOfferComesAndGoesAndWaitsForItsWindow) {
  StartOnSite();
  // The offer comes after 4 s and stays for 3. It is still away 3 s after leaving and back within
  // another 1.5 s.
  Run("until btn_speedbuff 4\ngone btn_speedbuff 4\nwait 3\ngone btn_speedbuff 0\nuntil btn_speedbuff 1.5");
  // An open window holds the offer beyond its 3 s; it runs out after the window has been closed.
  Run("tap btn_speedbuff\nwait 10\nback\nwait 2\nuntil btn_speedbuff 0\ngone btn_speedbuff 2");
  EXPECT_EQ(Logged(kBuffClick), "close 2 nomoney");
  EXPECT_EQ(Model().SpeedBuffShowTimes, 2);
}

TEST_F(IdleScreensTest, AHiddenScreenHearsNothingAndItsOfferStartsAgainWhenItShows) {
  StartOnSite();
  // These references are taken while the screen shows, so the parts can still be examined when it
  // is hidden.
  const Ref<Node> screen = Driver::Find("IdleMainView");
  const Ref<Node> cover = screen->FindDeep("node_loading");
  const Ref<Node> topbar = screen->FindDeep("topbar");
  const Ref<Button> upgrade = screen->FindDeep("btn_speedup")->Get<Button>();
  screen->SetActive(false);
  SendNotification(IDLE_LEVEL_LOADING);
  SendNotification(IDLE_SET_TOPBAR, IdleTopBarMode::HallCoins, true);
  // Exactly the price of the upgrade, which a listening button would answer by turning on.
  Model().AddCoin(100);
  // Twice the offer's interval of 4 s, so a timer that still ran would have shown it.
  Run("wait 8");
  EXPECT_FALSE(cover->IsActiveSelf());
  EXPECT_EQ(topbar->Parent(), screen);
  EXPECT_FALSE(upgrade->IsInteractable());
  EXPECT_EQ(Model().SpeedBuffShowTimes, 0);

  screen->SetActive(true);
  // Adding nothing still announces the coins, which makes the button check its price again.
  Model().AddCoin(0);
  EXPECT_TRUE(upgrade->IsInteractable());
  // The wait starts from zero when the screen shows: no offer at 3 s, one by 4.5 s.
  Run("wait 3\ngone btn_speedbuff 0\nuntil btn_speedbuff 1.5");
  EXPECT_EQ(Model().SpeedBuffShowTimes, 1);
}

TEST_F(IdleScreensTest, TheLoadingCoverCreepsTowardsItsEndAndLiftsOnceTheBuildingIsReady) {
  StartOnSite();
  const Ref<Node> cover = Driver::Find("IdleMainView")->FindDeep("node_loading");
  const Ref<Image> fill = cover->FindDeep("fill")->Get<Image>();
  const Ref<Text> percent = cover->FindDeep("lod_loading")->FindDeep("label")->Get<Text>();
  // Switching buildings announces the loading twice: the bar starts again from empty and moves at one pace.
  SendNotification(IDLE_LEVEL_LOADING);
  Loop::Run(1);
  SendNotification(IDLE_LEVEL_LOADING);
  EXPECT_FALSE(IsShowing("normalView"));
  EXPECT_EQ(percent->GetText(), "0%");
  Loop::Run(2);
  // Two seconds after the restart the bar is half full. Time kept from the first announcement, or
  // two fills running together, would put it further.
  EXPECT_NEAR(fill->Fill(), 0.5, 0.035);
  EXPECT_EQ(percent->GetText(), fmt::format("{}%", static_cast<int>(fill->Fill() * 100)));

  // The site and the building each say when they are ready.
  for (int ready = 0; ready < 2; ++ready) {
    SendNotification(IDLE_LEVEL_READY);
    EXPECT_EQ(percent->GetText(), "100%");
    Loop::Run(0.3);
    EXPECT_FALSE(cover->IsActiveSelf());
    EXPECT_EQ(fill->Fill(), 1);
  }
}

TEST_F(IdleScreensTest, EachStateOfTheBuildingShowsItsOwnPanelAndSaysWhichOnce) {
  StartOnSite();
  // Finds the number of the last building by walking on until no configuration follows.
  int last = 1;
  while (Model().GetLevelConfig(last + 1)) ++last;
  struct Case {
    Notice<> notice;
    int level;
    std::string_view panel;
    bool hasTopBar;
    std::string logged;
  };
  const Case rows[] = {
      {IDLE_GAME_FINISH, 2, "finishView", true, "finish 2"},
      {IDLE_GAME_START, 2, "normalView", true, ""},
      {IDLE_GAME_WATCH, 2, "watchview", false, "onshow 2"},
      {IDLE_GAME_FINISH, last, "finishallview", false, fmt::format("finish {}", last)},
  };
  for (const Case& row : rows) {
    // The notices carry no level, so the model has to hold it before they are sent.
    Model().Level = Model().InBuildingLevel = row.level;
    const size_t records = AnalyticsSink::Find(kViewShow).size();
    SendNotification(row.notice);
    // Checks all four panels each time, so one left over from the row before would be noticed.
    for (const std::string_view panel : {"normalView", "finishView", "finishallview", "watchview"}) {
      EXPECT_EQ(IsShowing(fmt::format("IdleMainView/{}", panel)), panel == row.panel)
          << row.notice.name << " " << panel;
    }
    EXPECT_EQ(IsShowing("IdleMainView/topbar"), row.hasTopBar) << row.notice.name;
    // An empty text means that the state adds no record at all.
    EXPECT_EQ(AnalyticsSink::Find(kViewShow).size(), records + (row.logged.empty() ? 0 : 1)) << row.notice.name;
    if (!row.logged.empty()) EXPECT_EQ(Logged(kViewShow), row.logged);
  }
}

TEST_F(IdleScreensTest, TheGalleryOpensOnTheBuildingUnderWayAndIsLaidOutAgainWheneverAGroupTurns) {
  StartOnSite();
  int layouts = 0;
  // Counts the layouts alone; other gallery events add 0.
  RegisterListener(IDLE_GALLERY_EVENT, &layouts, [&](const std::string& event) { layouts += event == "refresh"; });
  Run("tap btn_gallery\nuntil IdleGalleryView\nwait 0.3");
  EXPECT_TRUE(IsShowing("idle_gallery_cell[0]/levelLayout"));
  EXPECT_FALSE(IsShowing("idle_gallery_cell[1]/levelLayout"));
  EXPECT_EQ(layouts, 2);

  Run("tap idle_gallery_cell[1]/btn_title\nwait 0.3");
  EXPECT_TRUE(IsShowing("idle_gallery_cell[1]/levelLayout"));
  EXPECT_EQ(layouts, 3);
  const Ref<Node> first = Driver::Find("idle_gallery_cell[0]"), second = Driver::Find("idle_gallery_cell[1]");
  // Y grows upwards, so the top of the second group must not lie above the bottom of the first,
  // give or take one unit.
  EXPECT_LE(second->WorldRect().max.y, first->WorldRect().min.y + 1);

  // A building not yet reached answers with a message and leaves the gallery open.
  Run("tap idle_gallery_cell[1]/levelLayout/idle_gallery_level_cell[0]");
  EXPECT_TRUE(Toasts("Bu_tip2"));
  EXPECT_TRUE(IsShowing("IdleGalleryView"));
  Run("tap idle_gallery_cell[0]/btn_title\nwait 0.3");
  EXPECT_FALSE(IsShowing("idle_gallery_cell[0]/levelLayout"));
  EXPECT_EQ(layouts, 4);
}

TEST_F(IdleScreensTest, ABoughtSpeedBuffShowsItsTimeInPlaceOfTheOfferUntilItEnds) {
  StartOnSite();
  // Exactly the price of one buff.
  Model().AddDiamond(20);
  Run("until btn_speedbuff 4.5\ntap btn_speedbuff\ntap btn_use\ngone btn_speedbuff 0.5\nuntil icon_speedbuff 0");
  EXPECT_EQ(TextOf("text_bufftime"), "01:05");
  Loop::Run(2.05);
  EXPECT_EQ(TextOf("text_bufftime"), "01:03");
  // Lasts much longer than the speed buff, so the badge would jump to about ten minutes if it took
  // the wrong kind.
  IdleBuffManager::Instance().AddBuff(BuffType::BenifitUp, 2, 600);
  Loop::Run(0.5);
  EXPECT_EQ(TextOf("text_bufftime"), "01:03") << "a buff of earnings is not the badge's";

  // The day had one buff: once it ends, no offer comes.
  Clock::Skip(70);
  Run("gone icon_speedbuff 1\nwait 8");
  // The badge is hidden by now, so its label is reached through the tree.
  EXPECT_EQ(Driver::Find("IdleMainView")->FindDeep("text_bufftime")->Get<Text>()->GetText(), "00:00");
  EXPECT_FALSE(IsShowing("btn_speedbuff"));
  EXPECT_EQ(Model().SpeedBuffShowTimes, 1);
}

TEST_F(IdleScreensTest, TheExchangesCheckFundsAndLimitsAndPutTheTopBarBack) {
  StartOnSite();
  // 99 hall coins are one short of the 100 that an exchange takes.
  Run("set user_info server.items.1 99\ntap node_coin/plus\nexpect-text text_exchangenum 1K\ntap btn_exchange");
  // The exchange of hall coins shows them in the bar in place of the builder's.
  Run("expect-text topbar/node_maincoin 99");
  EXPECT_FALSE(IsShowing("topbar/node_coin"));
  Run("tap IdleExchangeView/btn_exchange");
  EXPECT_TRUE(Toasts("Bu_tip5"));
  EXPECT_EQ(Logged(kExchangeClick), "use nomoney");

  Run("set user_info server.items.1 100\ntap IdleExchangeView/btn_exchange\ntap IdleExchangeCoinView/btn_exchange");
  // The 100 hall coins bring 50 diamonds at the rate of 0.5, and 10 of these buy 1000 coins at 100
  // each. The coins are still in flight, so their count reads 0.
  EXPECT_EQ(std::tuple(HallCoins(), Model().Diamond, Model().Coin), std::tuple(0, 40, 0));
  // The one coin exchange of the day is used, so the plus goes; opening the window directly must
  // still meet the limit.
  Run("wait 2.5\nexpect-text node_coin 1K\ngone node_coin/plus 0\npopup IdleExchangeCoinView\ntap btn_exchange");
  EXPECT_TRUE(Toasts("Bu_tip7"));

  // The open exchange window has borrowed the top bar, and closing it has to give the bar back.
  EXPECT_FALSE(IsShowing("IdleMainView/topbar"));
  Run("back\nuntil IdleMainView/topbar 0");
  EXPECT_EQ(Logged(kExchangeClick), "close success");
  EXPECT_EQ(Model().Diamond, 40);
}

TEST_F(IdleScreensTest, TheDebugPanelWorksWhereATemplatePlacesIt) {
  StartInHall();
  ShellFacade::IsDebug = true;
  // The command alone must not open the panel, even in debug mode; it appears once the template is
  // instantiated.
  RunGmCommand("idledebug");
  EXPECT_FALSE(IsShowing("IdleDebugView"));
  Instantiate("idle_debug_view", ViewHelper::UICanvas);
  // Typing at the start of the field puts the 10 before the 0 already there and makes 100 s, worth
  // 600 coins at 6 a second.
  Run("tap input_offline\nkey home\ntype 10\ntap away");
  EXPECT_EQ(TextOf("text_debug"), "Speed:1\nWorker:1\nBenifit:1\nTime:100\nOfflineCoins:600");
  // The first entry makes 70 in the same way; the second holds a letter, is no number and leaves
  // the coins alone.
  Run("tap input_coin\nkey home\ntype 7\ntap setCoins\ntap input_coin\ntype x\ntap setCoins");
  EXPECT_EQ(Model().Coin, 70);
  Run("tap closeButton");
  EXPECT_TRUE(IsShowing("IdleDebugView"));
}

}  // namespace
}  // namespace tovik
