/*
 * Tests what the hall does after a level or a change of activities: which notices are queued, in
 * what order windows come, and when input is given back. The QueueStepsTest cases call the
 * functions that build the lists directly, with the models and switches set beforehand. The
 * HallHomeTest cases run a real hall, return to it from a level, and let DismissPopups or
 * HallFacade work through the queue. Several switches and offers are used up when read or handled,
 * so the order of calls within a test matters.
 */
#include "framework/constants/level_state.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/device.h"
#include "framework/constants/notices/hall.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/props.h"
#include "framework/constants/notices/tournaments.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "hall/popups/queue_steps.h"
#include "player/activity_info/activity_info_model.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/hall_facade/hall_facade.h"
#include "player/layers/layer_config_model.h"
#include "player/props/prop_helper.h"
#include "rules/level/level_loader.h"
#include "rules/level/level_source.h"
#include "tests/support/hall_test.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

using Notices = std::vector<std::string_view>;
using QueueStepsTest = PlayerTest;

bool Has(const Notices& notices, std::string_view notice) { return std::ranges::count(notices, notice) > 0; }
// Lets tests pass a notice constant as it is; the lists hold only names.
bool Has(const Notices& notices, Notice<> notice) { return Has(notices, notice.name); }

TEST_F(QueueStepsTest, ASideLevelEarnsOnlyItsKeyAndItsOwnSurpriseBox) {
  GameRunningData::Instance().lastGameData = {.gainStar = 3, .winFlag = true, .needPlayKeyAni = true};
  MonthActivityHelper::SetInSideLevel(true, 3);
  // The main game's box is ready too, yet the exact list below has no box in it: in a side level
  // only SideSurprisedBoxSwitch counts.
  KvConst::MainSurprisedBoxSwitch = 2;
  EXPECT_EQ(AnimationNotices(true),
            (Notices{NOTICE_TRY_SHOW_MONTH_ACTIVITY_WINDOW.name, NOTICE_TEAM_INVITE_GUIDE.name}));
  KvConst::SideSurprisedBoxSwitch = 2;
  EXPECT_TRUE(Has(AnimationNotices(true), NOTICE_SURPRISED_BOX_REWARD_ANI));
  EXPECT_FALSE(Has(WindowNotices(true), NOTICE_SHOW_WINDOW_CROWN_AVTIVITY));
  EXPECT_FALSE(OffersNextLevel());
}

TEST_F(QueueStepsTest, OffersThatComeOnceAreUsedUp) {
  // The values set here are written through to the model's own data, which the queue steps then
  // read.
  const Json layer = LayerConfigModel::Instance().Data();
  layer["daily_ad_reward"]["server_config"].Set("is_open", true);
  layer["ticket_match"].Set("is_open", true);
  const Json match = ActivityInfoModel::Instance().Data().Ensure("ticket").Set("ticket_status", 2);

  // The order matters: the loss is asked first, as declarators are initialised from left to right.
  // It uses up the daily reward, so the win no longer has it. The match rank is not offered after
  // a loss and so is still there for the win, which uses it up in turn.
  const Notices afterALoss = WindowNotices(false), afterAWin = WindowNotices(true);
  EXPECT_TRUE(Has(afterALoss, NOTICE_SHOW_AD_DAILY_REWARD_WINDOW));
  EXPECT_FALSE(Has(afterAWin, NOTICE_SHOW_AD_DAILY_REWARD_WINDOW));
  EXPECT_FALSE(Has(afterALoss, NOTICE_TICKET_MATCH_RANK_SHOW));
  EXPECT_TRUE(Has(afterAWin, NOTICE_TICKET_MATCH_RANK_SHOW));
  EXPECT_FALSE(Has(WindowNotices(true), NOTICE_TICKET_MATCH_RANK_SHOW));
  // A new status makes the match worth a notice again, this time the one for a failure, and after
  // a loss.
  match.Set("ticket_status", 8);
  EXPECT_TRUE(Has(WindowNotices(false), NOTICE_TICKET_MATCH_FAIL_SHOW));
}

TEST_F(QueueStepsTest, TheNextLevelIsOfferedFromLevel3To100WhereTheLayerNamesNoBounds) {
  // An empty start_window_level names no bounds, so 3 and 100 apply, both included: 2 and 101 are
  // refused.
  LayerConfigModel::Instance().Data().Set("StartPopAutoShowLevel",
                                          Json::Object({{"start_window_level", Json::Array()}}));
  for (const auto& [level, isOffered] : {std::pair{2, false}, {3, true}, {100, true}, {101, false}}) {
    SetLevel(level);
    EXPECT_EQ(OffersNextLevel(), isOffered) << level;
  }
}

using HallHomeTest = HallTest;

TEST_F(HallHomeTest, AfterAWinTheButtonTurnsToTheNextLevelAndThenInputReturns) {
  Start(11, Link::Offline);
  // Counts from here on, so that the return on the same day can be told from the one a day later.
  const NoticeCount newDays(NOTICE_TODAY_TIME_CHANGE);
  // The goal is two red cubes and the board has just one pair of them, so a single tap wins. The
  // level must be in place before levelBtn is tapped.
  LevelLoader::SetTestLevel(LevelSource::Compile("moves 2\ngoals redcube=2\n| b b\n| r r"));
  driver.Run("tap levelBtn\ntap commonBtn\nuntil GameLevelScene\nwait 6\ncell 0 0\nuntil continueBtn\ntap continueBtn");
  driver.Run("until HallHomeView\ngone GameLoadingScene");
  EXPECT_EQ(TextOf("nowLiveLabel"), "10");
  // On arrival the button still shows the level just won, and the tabs cannot be tapped. Both
  // change only when the queued windows have been dealt with.
  EXPECT_EQ(TextOf("labelLevel"), "Level 11");
  EXPECT_FALSE(Driver::PointToTap(Driver::Find("shopTab")));

  DismissPopups();
  EXPECT_EQ(TextOf("labelLevel"), "Level 12");
  EXPECT_TRUE(Driver::PointToTap(Driver::Find("shopTab")));
  EXPECT_FALSE(HallFacade::HasTodoTask());
  EXPECT_EQ(newDays.count, 0);

  // A full day later the notice of a new day comes once. There is no new win to show, so the label
  // stays at 12 and the mask is down.
  driver.Run("clock +86400");
  Revisit();
  EXPECT_EQ(TextOf("labelLevel"), "Level 12");
  EXPECT_FALSE(Hall().MaskNodeObj->IsActiveSelf());
  EXPECT_EQ(newDays.count, 1);
}

TEST_F(HallHomeTest, AWinOffersTheNextLevelUnlessSomethingElseWantsTheStage) {
  struct Case {
    int next;
    bool offersLevel, introducesBooster, pointsAtBoosters = false;
  };
  Start(101, Link::Offline);
  for (const Case& win : {Case{3, true, false}, Case{7, true, false, true}, Case{9, false, false},
                          Case{13, false, true}, Case{100, true, false}, Case{101, false, false}}) {
    // The player returns from the level before next: for the case of 7, the current level is set
    // to 6.
    User().Server().Set("currentLevel", win.next - 1);
    ReturnFromLevel();
    const std::vector<std::string> shown = DismissPopups();
    EXPECT_EQ(std::ranges::count(shown, "HallGameTipWindow") > 0, win.offersLevel) << win.next;
    // The count is compared with a bool, so the booster must be introduced exactly once or not at
    // all, while for the level window above any number from one up will do.
    EXPECT_EQ(std::ranges::count(shown, "GamePropWindow"), win.introducesBooster) << win.next;
    const std::vector<std::string> pointer = {"HallGameTipWindow", "HallGuideWindow"};
    // The search finds the two names only side by side and in this order, so the guide has to come
    // directly after the level window.
    EXPECT_EQ(!std::ranges::search(shown, pointer).empty(), win.pointsAtBoosters) << win.next;
  }
}

TEST_F(HallHomeTest, AChangeOfActivitiesRequeuesOnlyTheWindowsThatHaveBeenAskedFor) {
  Start(4, Link::Offline);
  const NoticeCount earlier(NOTICE_SHOW_UPDATE_REWARD_WINDOW), later(NOTICE_SHOW_WINDOW_DAILY_COLLECT_AVTIVITY);
  // Stands for a window that stays open.
  EventManager::Instance().RemoveListener(NOTICE_SHOW_WINDOW_TEAM_MATCH.name, {}, {});
  const NoticeCount holder(NOTICE_SHOW_WINDOW_TEAM_MATCH);

  ActivityInfoModel::Instance().Save(true);
  ActivityInfoModel::Instance().Save(true);
  // The queue has stopped at the holder, which nothing answers, so the second save cannot send it
  // again and the later window has not had its turn.
  EXPECT_EQ(holder.count, 1);
  EXPECT_EQ(later.count, 0);
  while (HallFacade::HasTodoTask()) HallFacade::DoNextTask(true);
  // The earlier window had already gone out when the second save came, so it was queued once more
  // and totals two. The later one was still waiting and must not be doubled.
  EXPECT_EQ(earlier.count, 2);
  EXPECT_EQ(later.count, 1);
}

TEST_F(HallHomeTest, TheSurpriseBoxPaysByWhatThePlayerChose) {
  Start(4, Link::Offline);
  // The box holds 20 coins with a multiple of 2: choice 1 pays 20 times 2, choice 2 pays the plain
  // 20, and choice 0 pays nothing.
  for (const auto& [choice, coins] : {std::pair{1, 40}, {2, 20}, {0, 0}}) {
    const int before = PropHelper::GetPropCount(KvConst::PROP_ID::COIN);
    const Json box = Json::Object({{"id", 1}, {"count", 20}, {"multiple", 2}, {"isad", choice}});
    GetModelData(ModelName::kAdsConfig).Set("SurprisedBox", box);
    // Handling the notice sets the switch back to 0, so it has to be set again for each choice.
    // The coins are there as soon as SendNotification returns, without a wait.
    KvConst::MainSurprisedBoxSwitch = 2;
    SendNotification(NOTICE_SURPRISED_BOX_REWARD_ANI);
    EXPECT_EQ(PropHelper::GetPropCount(KvConst::PROP_ID::COIN), before + coins);
    EXPECT_EQ(KvConst::MainSurprisedBoxSwitch, 0);
  }
}

TEST_F(HallHomeTest, BoostersWonFromChestsRewardsAndMatchesFlyToTheirButtonsAndNothingElseDoes) {
  using enum KvConst::PROP_FROM;
  Start(4, Link::Offline);
  int arrivals = 0;
  RegisterListener(NOTICE_PROP_REACH_END, Ref(&Hall()), [&] { ++arrivals; });
  const struct {
    KvConst::PROP_FROM from;
    int boosters, flights;
  } cases[] = {{DAILY_REWARD, 1, 1}, {UPDATE_REWARD, 2, 2}, {AD_DAILY_REWARD, 1, 1}, {MASTER_MATCH, 0, 0},
               {None, 1, 0},         {QUIZ, 1, 0},          {TEAM_CHEST, 1, 0}};
  // Coins and a heart come from the same source in each case but never count as flights;
  // MASTER_MATCH, with no rockets, shows that. Two rockets from UPDATE_REWARD make two flights,
  // while a rocket from None, QUIZ or TEAM_CHEST arrives without one.
  for (const auto& [from, boosters, flights] : cases) {
    arrivals = 0;
    PropHelper::ChangePropCount(KvConst::PROP_ID::COIN, 30, from);
    PropHelper::ChangePropCount(KvConst::PROP_ID::HEART, 1, from);
    if (boosters > 0) PropHelper::ChangePropCount(KvConst::PROP_ID::ROCKET, boosters, from);
    driver.Run("wait 0.1");
    EXPECT_EQ(IsWindowOpen("CollectPropWindow"), flights > 0) << static_cast<int>(from);
    // The window has to close before the flights can be counted; the extra second gives them time
    // to land.
    driver.Run("gone CollectPropWindow 3\nwait 1");
    EXPECT_EQ(arrivals, flights) << static_cast<int>(from);
  }
}

TEST_F(HallHomeTest, AllButtonsTogetherStayApartAndHiddenOnesLeaveNoGap) {
  const auto names = Split(
      "star_chest_btn milestone_chest_btn team_chest_btn master_match_btn medal_match_btn personal_match_btn "
      "team_match_btn ticket_match_btn piggy_bank quiz_btn treasure_hunt_btn daily_collect_btn jigsaw_btn sale_bundle "
      "Redbaghw_btn new_package_btn month_activity_btn build_btn");
  for (const std::string_view name : names) {
    // Features without a template of their own get a plain button, so that the layout is tested
    // with the full set. This has to come before Start, which builds the hall.
    if (!Template::TryLoad(name)) Template::Define(name, "<FeatureButton/>");
  }
  Start(4, Link::Offline);
  std::vector<Ref<Node>> buttons = {Driver::Find("levelBtn"), Driver::Find("settings"), Driver::Find("tabs")};
  for (const std::string_view name : names) buttons.emplace_back(Hall().node->FindDeep(name));
  // Buttons of features that are not running hide themselves again whenever they look at the features' state, as
  // they do when a countdown that has been shown ends.
  const auto showAll = [&] {
    // The second round brings back the buttons that hid themselves during the wait of the first.
    for (int i = 0; i < 2; ++i) {
      for (const Ref<Node>& button : buttons) button->SetActive(true);
      driver.Run("wait 0.05");
    }
  };

  // The usual shape, a taller one and a wider one; the buttons must keep apart in each.
  for (const char* view : {"720 1280", "720 1680", "960 1280"}) {
    driver.Run(fmt::format("view {}", view));
    showAll();
    for (const Ref<Node> a : buttons) {
      for (const Ref<Node> b : buttons) {
        EXPECT_TRUE(a == b || !a->WorldRect().Overlaps(b->WorldRect())) << view << ": " << a->name << ", " << b->name;
      }
    }
  }

  const float top = Driver::Find("treasure_hunt_btn")->Position().y;
  showAll();
  Driver::Find("treasure_hunt_btn")->SetActive(false);
  driver.Run("wait 0.05");
  // With its neighbour hidden, the next button must move into exactly the place that became free.
  EXPECT_NEAR(Driver::Find("daily_collect_btn")->Position().y, top, 0.01);
}

}  // namespace
}  // namespace tovik
