/*
 * Exercises rewarded, interstitial, banner and feed ads against a scripted native service,
 * together with the rules and counters that decide whether an ad may be shown. NativeScript sets
 * how the service behaves, NativeLayer::Answer sends one of its events by hand, and running the
 * loop lets starts, loads and events take effect. Rules arrive as notifications through SendRule.
 * Results are read from the callbacks' text, the models, the native call counts and the analytics
 * records.
 */
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "ads/analytics/bi_client_log.h"
#include "ads/config/ads_config_model.h"
#include "ads/config/insert_ad_config_model.h"
#include "ads/rewarded_ad.h"
#include "ads/vexra_controller.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/net/network.h"
#include "engine/storage/store.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/level_state.h"
#include "framework/constants/notices/ads.h"
#include "framework/constants/notices/device.h"
#include "framework/constants/notices/server.h"
#include "framework/framework.h"
#include "platform/analytics_sink.h"
#include "platform/native_layer.h"
#include "platform/native_script.h"
#include "player/running/game_running_data.h"
#include "shell/bridge/sdk_interface.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

using namespace KvConst::ADBtnPos;

class Ads : public PlayerTest {
 protected:
  // Level 100 is what the records must carry, and it is one short of the start level 101 used in
  // the gates test.
  Ads() : PlayerTest(100) {}

  static AdsConfigModel& Model() { return GetModel<AdsConfigModel>(); }

  // A script for the service's start or loads has to be set before this, since the service starts
  // while the loop runs.
  static void AwaitService() { Loop::Run(0.1); }

  // With `applies` false the same configuration arrives as a rule that does not match the player,
  // and the models must leave it alone.
  static void SendRule(const Json& config, bool applies = true) {
    SendNotification(Notice_profile_rule, Json::Object({{"rule_result", Json::Object({{"layer", applies}})},
                                                        {"rule_config", Json::Object({{"layer", config}})}}));
  }

  // Returns whether the video was started. Each callback adds its own word, so `outcomes` shows
  // the order and the number of calls as well as their kind. If an owner is given, its destruction
  // silences the callbacks.
  bool Watch(Owner owner = kNoOwner) {
    return RewardedAd{.window = "lives",
                      .placement = MainLivesWindow,
                      .onReward = [this] { outcomes += "reward "; },
                      .onSkip = [this] { outcomes += "skip "; },
                      .onFail = [this] { outcomes += "fail "; },
                      .failLogName = "lives_failed"}
        .Play(owner);
  }

  VexraController& controller = VexraController::Instance();
  // Grows through the whole test, so each check compares everything that has happened so far.
  std::string outcomes;
};

TEST_F(Ads, OnlyAVideoWatchedToItsEndPays) {
  AwaitService();
  // The game's clock must stand still during the video: it is unchanged after 2.9 seconds of loop
  // time and has moved on after 3.2, when the video has ended.
  const double before = Clock::Time();
  ASSERT_TRUE(Watch());
  Loop::Run(2.9);
  EXPECT_EQ(outcomes, "");
  EXPECT_EQ(Clock::Time(), before);
  Loop::Run(0.3);
  EXPECT_EQ(outcomes, "reward ");
  EXPECT_GT(Clock::Time(), before);

  ASSERT_TRUE(Watch());
  // Leaving early gives a skip. The play count and the stored watchReward both stay at 1, from the
  // first video.
  Input::PressKey(Key::Back);
  Loop::Run(0.2);
  EXPECT_EQ(outcomes, "reward skip ");
  EXPECT_EQ(Model().PlayTimes(MainLivesWindow), 1);
  EXPECT_EQ(Store::GetInt("watchReward"), 1);

  const Ref<Node> window = Node::Create("window");
  ASSERT_TRUE(Watch(window));
  window->Destroy();
  // Four seconds would be enough for the video to end and pay, but its owner is gone, so no
  // callback runs.
  Loop::Run(4);
  EXPECT_EQ(outcomes, "reward skip ");
}

TEST_F(Ads, AFailureOrARefusalShowsTheToast) {
  NativeScript::Set("ad", "fail");
  AwaitService();
  ASSERT_TRUE(Watch());
  Loop::Run(0.1);
  EXPECT_TRUE(IsWindowOpen("HallTipWindow"));
  // A refusal is told by the return value alone. No callback runs, which is why `outcomes` holds a
  // single "fail ".
  EXPECT_FALSE(Watch());
  EXPECT_EQ(outcomes, "fail ");
  // The video that failed, then the one that was refused.
  const std::vector<Json> failures = AnalyticsSink::Find(202490020);
  ASSERT_EQ(failures.size(), 2u);
  // A video that was started and then failed is recorded under failLogName, one refused at the
  // start under its window.
  EXPECT_EQ(failures[0]["playWindowName"], "lives_failed");
  EXPECT_EQ(failures[1]["playWindowName"], "lives");
  EXPECT_EQ(Model().PlayTimes(MainLivesWindow), 0);
}

TEST_F(Ads, RecordsCarryThePlayersState) {
  GameRunningData::Instance().isGaming = true;
  BIClientLog::MONTH_ACTIVITY_START(7, 1, "sn");
  BIClientLog::GAME_APPLICATION_QUIT();
  EXPECT_EQ(AnalyticsSink::Find(202490006).at(0)["position"], "1");
  const Json record = AnalyticsSink::Find(202491066).at(0);
  EXPECT_EQ(record["level"], "100");
  // The keys are compared as one joined string, so a key that is added, lost or moved fails the
  // test. The event's own keys come before BI_LOG_COUNTER and the shared ones after it.
  EXPECT_EQ(fmt::format("{}", fmt::join(record.Keys(), " ")),
            "level day month_Sn BI_LOG_COUNTER levelInfo isMaster masterIndex sn version isSideLevel SideLevelIndex "
            "shop_type packageType");
}

TEST_F(Ads, StrayCompletionsPayNothing) {
  int paid = 0;
  // Counts the reward notices apart from the callbacks, so a payment that bypasses the video's own
  // callbacks would show as well.
  RegisterListener(NOTICE_VEXRA_REWARD_SUCCESS, &paid, [&] { ++paid; });
  // The service takes the request and reports nothing by itself, which leaves the order of events
  // to `answer`.
  NativeScript::Set("ad", "silence");
  AwaitService();
  const auto answer = [](std::initializer_list<const char*> names) {
    for (const char* name : names) NativeLayer::Answer(name);
    Loop::Run(0.1);
  };
  answer({"vexra_reward_completed", "vexra_reward_closed"});
  ASSERT_TRUE(Watch());
  answer({"vexra_reward_completed"});
  // The first video was completed but never closed. Its completion must not carry over to this
  // one: the close that follows gives a single skip, and the first video pays nothing.
  ASSERT_TRUE(Watch());
  answer({"vexra_reward_closed"});
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(outcomes, "skip ");
  // What the service reports is recorded, asked for or not.
  EXPECT_EQ(AnalyticsSink::Find(202490023).size(), 2u);
}

// Works through the order of base classes. AdsFailing names it before Ads, so this constructor
// sets both scripts before the fixture's constructor runs; with the bases swapped, the fixture
// would be built first.
struct FailingService {
  FailingService() {
    NativeScript::Set("ad-start", "fail");
    NativeScript::Set("ad-load", "fail");
  }
};

/// The service fails from before the game starts it.
class AdsFailing : FailingService, public Ads {};

TEST_F(AdsFailing, RetriesStartAndLoadsOnItsOwnSchedule) {
  AwaitService();
  // The retries have to survive this, so they must not rest on the registered timers that are
  // cancelled here.
  Timer::CancelAllRegisteredTimers();
  // Two retries within 11 seconds and a third within the next 5 fit an interval of five seconds.
  Loop::Run(11);
  EXPECT_EQ(NativeLayer::CallCount("ReInitAdSdk"), 2);

  NativeScript::Set("ad-start", "accept");
  // A service that would now accept is not enough: until the next scheduled retry has run, the
  // answer remains Init_fail.
  EXPECT_EQ(controller.PlayReward("w"), VexraErrorType::Init_fail);
  Loop::Run(5);
  EXPECT_EQ(NativeLayer::CallCount("ReInitAdSdk"), 3);
  // The start has succeeded by now, so the reason moves on to the load, which still fails.
  EXPECT_EQ(controller.PlayReward("w"), VexraErrorType::Load_fail);
  EXPECT_EQ(controller.PlayReward("w"), VexraErrorType::Load_fail);
  EXPECT_EQ(NativeLayer::CallCount("LoadRewardAd"), 2);
  Network::SetReachable(false);
  // The connection is weighed before the state of the load, which has not changed since the calls
  // above.
  EXPECT_EQ(controller.PlayReward("w"), VexraErrorType::NET_error);
  Loop::Run(1);

  // The second failure did not put off the retry that the first had armed.
  Network::SetReachable(true);
  NativeScript::Set("ad-load", "accept");
  // With the second spent offline this makes 5.3 seconds since the failed calls, enough for the
  // retry to load a video.
  Loop::Run(4.3);
  EXPECT_EQ(controller.PlayReward("w"), VexraErrorType::None);
}

TEST_F(Ads, EachKindsStateFollowsTheServicesEvents) {
  using State = VexraController::VexraLoadState;
  // Loads are never answered by the service itself, so each state below comes from an event sent
  // by hand.
  NativeScript::Set("ad-load", "silence");
  AwaitService();
  const auto answer = [](const char* name) {
    NativeLayer::Answer(name);
    Loop::Run(0.1);
  };
  EXPECT_EQ(controller._vexraInitState(), VexraController::VexraInitState::Init_success);
  answer("vexra_interstitial_load_success");
  // A failure that arrives after a success is ignored. The playback error below does take the
  // state back to failed, and it also arms the timer for the next load.
  answer("vexra_interstitial_load_fail");
  EXPECT_EQ(controller._vexraInterstitialLoadState(), State::Load_success);
  answer("vexra_interstitial_playBack_error");
  EXPECT_EQ(controller._vexraInterstitialLoadState(), State::Load_fail);
  EXPECT_TRUE(controller._loadInterstitialTimer().IsPending());

  // A feed of the same whole size is shown where it is asked for; one of another size, or after a new round of
  // loads, is loaded anew.
  const int loads = NativeLayer::CallCount("LoadNativeFeed"), shows = NativeLayer::CallCount("ShowNativeFeed");
  // The sizes 300.2 and 300.7 both count as 300, so the second request shows the loaded feed at
  // its new position. A width of 301 is another size and causes a second load.
  controller.LoadNativeFeedAd(0.5f, 0.5f, 300.2f, 100);
  EXPECT_EQ(controller._vexraNativeFeedLoadState(), State::Load_loading);
  answer("vexra_NativeFeed_load_success");
  controller.LoadNativeFeedAd(0.4f, 0.6f, 300.7f, 100);
  EXPECT_EQ(NativeLayer::CallCount("LoadNativeFeed"), loads + 1);
  EXPECT_EQ(NativeLayer::CallCount("ShowNativeFeed"), shows + 1);
  controller.LoadNativeFeedAd(0.4f, 0.6f, 301, 100);
  EXPECT_EQ(NativeLayer::CallCount("LoadNativeFeed"), loads + 2);
  answer("vexra_NativeFeed_load_success");
  // Begins a new round of loads. The request after it has the same size as the feed just loaded,
  // yet it must load a third time.
  controller.LoadAd();
  controller.LoadNativeFeedAd(0.4f, 0.6f, 301, 100);
  EXPECT_EQ(NativeLayer::CallCount("LoadNativeFeed"), loads + 3);
}

TEST_F(Ads, GatesWeighModeSwitchLevelAndCap) {
  // Values may come in different forms: the main switch is text, the banner switch a number, and
  // the cap "2" is text that must work as two.
  SendRule(Json::Parse(R"({"switch": {"MainRewardSwitch": "1", "SideRewardSwitch": true, "MainBannerSwitch": 1},
      "startLevel": {"late": 101}, "maxAdsTimes": {"open": "2", "late": 1, "RedpaperBannerHW": 1}})"));
  // Nothing in the rule sets a start level for "open", so it is offered. "late" starts at 101 and
  // the player is at 100, while a placement that has no cap is refused outright.
  EXPECT_TRUE(RewardedAd::IsOffered("open"));
  EXPECT_FALSE(RewardedAd::IsOffered("late"));
  EXPECT_FALSE(RewardedAd::IsOffered("without a cap"));
  KvConst::isInSideLevel = true;
  EXPECT_FALSE(RewardedAd::IsOffered("open"));
  KvConst::isInSideLevel = false;
  Network::SetReachable(false);
  EXPECT_FALSE(RewardedAd::IsOffered("open"));
  Network::SetReachable(true);

  AwaitService();
  controller.CheckAndShowBannerAd("bottom", "RedpaperBannerHw_auto");
  Loop::Run(0.1);
  EXPECT_TRUE(controller.BannerIsShow());
  EXPECT_FALSE(controller.CheckCanShowBannerAd("RedpaperBannerHw_click"));
  controller.hideBannerAd();
  Loop::Run(0.1);
  EXPECT_FALSE(Scene::Find("native_banner"));

  // Two uses reach the cap of 2, so the offer goes.
  Model().AddUseTime("open");
  Model().AddUseTime("open");
  EXPECT_FALSE(RewardedAd::IsOffered("open"));
  // Caps hold for one day. The clock moves on by 86400 seconds and the notice announces the new
  // day, after which "open" is offered again.
  Clock::Skip(86400);
  SendNotification(NOTICE_TODAY_TIME_CHANGE);
  EXPECT_TRUE(RewardedAd::IsOffered("open"));
  Model().AddUseTime("open");
  // Three uses give 2, because this value counts the days on which the placement was used and not
  // the uses.
  EXPECT_EQ(Model().GetInt("mainOpenDays", "open"), 2);
}

TEST_F(Ads, BadRulesLeaveTheLastGoodOnes) {
  // Cloned so that a change made inside the live documents cannot reach the values they are
  // compared with.
  const Json display = Model().GetValue("displayConfig").Clone();
  const Json insert = InsertAdConfigModel::Instance().data.Clone();
  // None of these may replace anything: the first has a switch but no maxAdsTimes, the second has
  // its group's key with null under it, and the third is not an object.
  for (const char* rule : {R"({"switch": {}})", R"({"InsertConfig": null})", "7"}) {
    SendRule(Json::Parse(rule));
  }
  // Carries the right key, but its result says that it does not apply.
  SendRule(Json::Parse(R"({"maxAdsTimes": {}})"), false);
  EXPECT_EQ(Model().GetValue("displayConfig"), display);
  EXPECT_EQ(InsertAdConfigModel::Instance().data, insert);

  // A rule is taken as it stands once it carries its group's key; an odd one only turns the ads off.
  const Json odd = Json::Parse(R"({"maxAdsTimes": 5, "switch": []})");
  SendRule(odd);
  EXPECT_EQ(Model().GetValue("displayConfig"), odd);
  EXPECT_FALSE(RewardedAd::IsOffered(MainLivesWindow));
  // Insert rules are laid over the ones in place: FailInsert takes the new start level, while the
  // switch and SuccessInsert keep their earlier values.
  SendRule(Json::Parse(R"({"InsertConfig": {"FailInsert": {"start_level": 3}}})"));
  const InsertAdConfigModel& rules = InsertAdConfigModel::Instance();
  EXPECT_EQ(rules.GetValue("switch"), insert["switch"]);
  EXPECT_EQ(rules.InsertStartLevel(MainFailInsert), 3);
  EXPECT_EQ(rules.InsertStartLevel(MainSuccesInsert), insert.GetInt("SuccessInsert", "start_level"));
}

TEST_F(Ads, StoredDocumentsAreMigratedOrSeededAnew) {
  // Puts the text into the store under the model's name and builds a fresh model, which has to
  // read it as at a game start.
  const auto load = [](std::string_view text) {
    Store::SetString(AdsConfigModel::kName, std::string(text));
    return AdsConfigModel().data;
  };
  // Text that cannot be parsed gives a complete new document instead of an error.
  const Json seed = load("{broken");
  EXPECT_EQ(seed["hasPlayTimes"].Size(), 32);
  EXPECT_EQ(seed["mainOpenDays"].Size(), 11);

  // After a reload RedBagInfo reads as 0 again, while the count of 3 for MainLastFive is kept.
  seed["hasPlayTimes"].Set("RedBagInfo", 1).Set(MainLastFive, 3);
  const Json again = load(seed.Dump());
  EXPECT_EQ(again["displayConfig"], seed["displayConfig"]);
  EXPECT_EQ(again.GetInt("hasPlayTimes", "RedBagInfo"), 0);
  EXPECT_EQ(again.GetInt("hasPlayTimes", MainLastFive), 3);

  // A document with only two counts and no displayConfig is filled up to the full 32 counts and
  // receives the default caps.
  const Json oldest = load(R"({"hasPlayTimes": {"sideLevelOpen": 2, "sideLevelRetry": 0}})");
  EXPECT_EQ(oldest["hasPlayTimes"].Size(), 32);
  EXPECT_EQ(oldest.GetInt("displayConfig", "maxAdsTimes", MainFirstMove), 10);
  EXPECT_TRUE(load(R"({"hasPlayTimes": 3})").Has("SurprisedBox"));
}

TEST_F(Ads, InterstitialsFollowTheirRules) {
  InsertAdConfigModel& rules = InsertAdConfigModel::Instance();
  const auto allowed = [&] { return controller.CheckCanShowADForInsert(MainSuccesInsert); };
  // A refusal records its reason, so this has to be read right after the call it explains.
  const auto lastReason = [] { return AnalyticsSink::Find(202490055).back().GetString("error"); };
  EXPECT_FALSE(allowed());
  EXPECT_EQ(lastReason(), "switch_close");

  SendRule(Json::Parse(R"({"InsertConfig": {"switch": {"MainInsertSwitch": 1}, "InsertSpaceSecondByReward": "60",
      "SuccessInsert": {"start_level": 20, "LevelFirst": true,
        "LevelConfig": {"is_open": true, "space_level": 2, "max_times": 1, "notInsertLevel": [20]},
        "SecondConfig": {"is_open": "true", "space_second": 500, "max_times": 1, "notInsertLevel": [99]}}}})"));
  // Level 19 is below the start level of 20. At level 21 the 20 in LevelConfig's notInsertLevel
  // applies, so it stands for the level just before the player's own. The 99 in SecondConfig does
  // not stop level 100 below.
  for (const auto& [level, reason] : {std::pair{19, "low_start_level"}, {21, "no_insert_level"}}) {
    SetLevel(level);
    EXPECT_FALSE(allowed());
    EXPECT_EQ(lastReason(), reason);
  }
  SetLevel(100);
  ASSERT_TRUE(allowed());
  rules.AfterPlayProcessData(MainSuccesInsert);
  // After a showing, space_level asks for two level starts. One is too few; the second clears this
  // condition, so the next refusal can only come from the rewarded video.
  rules.CountLevelStart();
  EXPECT_FALSE(allowed());
  rules.CountLevelStart();

  NativeScript::Set("ad", "accept");
  AwaitService();
  Watch();
  Loop::Run(0.1);
  EXPECT_FALSE(allowed());
  EXPECT_EQ(lastReason(), "reward_time");
  // The 60 seconds of InsertSpaceSecondByReward, sent as text, have to pass after a rewarded
  // video.
  Clock::Skip(60);
  ASSERT_TRUE(allowed());

  int closes = 0;
  RegisterListener(NOTICE_VEXRA_INTERSTITIAL_CLOSE, &closes, [&] { ++closes; });
  ASSERT_EQ(controller.PlayInterstitial(), VexraErrorType::None);
  rules.AfterPlayProcessData(MainSuccesInsert);
  Loop::Run(0.1);
  // A single interstitial brings two close notices, so a listener has to bear being called twice.
  EXPECT_EQ(closes, 2);
  // The two showings are counted apart, one by levels and one by seconds, and each has now reached
  // its max_times of 1.
  EXPECT_EQ(rules.GetValue("successMaxTimes"), Json::Object({{"levelTimes", 1}, {"secondTimes", 1}}));
  // A day and two level starts satisfy both spacings, yet the answer stays no: time passing on the
  // clock does not renew these totals.
  Clock::Skip(86400);
  rules.CountLevelStart();
  rules.CountLevelStart();
  EXPECT_FALSE(allowed());
}

}  // namespace
}  // namespace tovik
