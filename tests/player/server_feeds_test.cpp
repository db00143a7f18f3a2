#include "app/stand_in_server.h"
#include "engine/core/assets.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/store.h"
#include "framework/constants/codes.h"
#include "framework/constants/notices/device.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/prop_codes.h"
#include "hall/toast/hall_tip_window.h"
#include "player/activity_info/activity_info_model.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/layers/layer_config_model.h"
#include "player/layers/profile_config.h"
#include "player/master_match/master_match_helper.h"
#include "player/master_match/master_match_model.h"
#include "player/personal_info/personal_info_model.h"
#include "player/props/prop_helper.h"
#include "player/running/game_running_data.h"
#include "tests/support/player_test.h"
#include "tests/support/server_client.h"

namespace tovik {
namespace {

class PlayerFeeds : public PlayerTest {
 protected:
  static LayerConfigModel& Layer() { return LayerConfigModel::Instance(); }
  static ActivityInfoModel& Events() { return ActivityInfoModel::Instance(); }
  static MasterMatchModel& Master() { return MasterMatchModel::Instance(); }

  // The rule is pasted in unquoted, so a test can pass any JSON value, even a bare 7. It is filed
  // under the layer L1, which is why L1 is the layer name that the tests find recorded afterwards.
  void Rule(std::string_view rule, std::string_view group = "") {
    Reply("profile_rule", fmt::format(R"({{"group": "{}", "rule_config": {{"L1": {}, "L2": {{}}}}}})", group, rule));
  }
  void EventList(std::string_view entries) {
    Reply("profile_events", fmt::format(R"({{"event_list": [{}]}})", entries));
  }
  // The end time is in milliseconds, hence the factor of 1000. The sn stays "a" in every call, so
  // a second call updates the same round instead of opening a new one.
  void MasterEvent(int status, int stage, int64_t secondsLeft = 60) {
    EventList(fmt::format(R"({{"type": "master", "sn": "a", "status": {}, "master_level": {}, "end_time": {}}})",
                          status, stage, Clock::WallMs() + secondsLeft * 1000));
  }
};

TEST_F(PlayerFeeds, TheHallAsksForEveryRuleAndTheRatingOnlyUntilItIsKnown) {
  SendNotification(NOTICE_BACK_TO_HALL, nullptr);
  const size_t asked = Sent("profile_rule").size();
  EXPECT_GE(asked, 17u);
  Rule(R"({"rate_open": 1})");
  // Without this the second count would include the requests of the first return to the hall. The
  // rating rule has been answered by now, so exactly one request fewer is expected.
  requests.clear();
  SendNotification(NOTICE_BACK_TO_HALL, nullptr);
  EXPECT_EQ(Sent("profile_rule").size(), asked - 1);
}

TEST_F(PlayerFeeds, ARuleAppliesAtOnceAndSurvivesARestart) {
  const NoticeCount changes(NOTICE_CHANGE_HEART);
  Rule(R"({"Maxlifebox": 3, "Maxlife": 5})");
  EXPECT_EQ(changes.count, 1);
  // The value is spoilt on purpose: only models that restore the saved rule while restarting can
  // bring it back to 5.
  KvConst::HeartData::MaxHeart = 0;
  RestartModels();
  EXPECT_EQ(KvConst::HeartData::MaxHeart, 5);
  EXPECT_EQ(Layer().data["sn"]["Max_life"], "L1");
  EXPECT_EQ(Layer().GetLayerSN("Max_life"), "L1");
  EXPECT_EQ(Layer().data["Maxlifebox"], 10) << "only the first rule that fits applies";
}

TEST_F(PlayerFeeds, AnOldRuleSetGainsWhatItLacksAndKeepsWhatItHas) {
  // The stored heart is 0 and the timer differs from a plain default, so the test can tell a value
  // that is present but zero from one that is missing. Only missing entries may be filled in.
  Store::SetString("layer_info", R"({"heart": 0, "OutOfMoveTimer": {"hasTimer": true, "second": 9},
                                     "sn": {"Max_life": "L4"}})");
  RestartModels();
  EXPECT_EQ(Layer().data["heart"], 0);
  EXPECT_EQ(Layer().data["OutOfMoveTimer"], Json::Parse(R"({"hasTimer": true, "second": 9})"));
  EXPECT_EQ(Layer().data["daily_ad_reward"]["adConfig"]["maxAdsTimes"], 10);
  const Json sn = Layer().data["sn"];
  // Five groups are the stored Max_life plus the four below, which are added with an empty layer
  // name.
  EXPECT_EQ(sn.Size(), 5);
  for (const char* group : {"Shop_Retime", "outoflives", "outofmoves_luckyspin", "piggy_bank"}) {
    EXPECT_EQ(sn[group], "") << group;
  }
  const Json never = Layer().data["StartPopAutoShowLevel"]["start_window_level"];
  ASSERT_EQ(never.Size(), 18);
  for (int i = 0; i < 18; ++i) EXPECT_EQ(never[i], LayerConfigModel::StartPopShowLevel[i]);

  EXPECT_TRUE(Layer().CheckCanShowAdBySwitch("daily_ad_reward"));
  EXPECT_TRUE(Layer().CheckCanShowAdByPlayTimes("daily_ad_reward"));
  // This replaces the whole adConfig, so maxAdsTimes is gone. A switch that is on does not make up
  // for the missing limit: the check by play times then refuses.
  Layer().data["daily_ad_reward"].Set("adConfig", Json::Object({{"switch", 1}}));
  EXPECT_FALSE(Layer().CheckCanShowAdByPlayTimes("daily_ad_reward"));
}

TEST_F(PlayerFeeds, ARuleThatCannotBeRightChangesNothing) {
  // Json values share their contents when copied, as the month test below relies on. Without Clone
  // this would change along with the model and the comparison could not fail.
  const Json before = Layer().data.Clone();
  for (const char* rule :
       {R"({"Maxlife": 0})", R"({"LifeTime": -1})", R"({"activity": 3})", R"({"piggy_bank": null})", "7"}) {
    Rule(rule);
  }
  Reply("profile_rule", R"({"code": 400001})");
  EXPECT_EQ(Layer().data, before);
  Rule(R"({"pic_url": "", "is_open": false, "download_url": "file:///etc/passwd"})");
  EXPECT_EQ(Layer().GetNewPackage().url, "");
}

TEST_F(PlayerFeeds, NewChestGoalsWaitAndAreAnnouncedOnlyForAnEmptyChest) {
  const NoticeCount changes(NOTICE_USER_INFO_CHANGE);
  std::string layerWhenAnnounced;
  // The listener reads the layer at the moment of the notice. Reading it after the reply would not
  // show whether the layer was recorded before or after the announcement.
  RegisterListener(NOTICE_USER_INFO_CHANGE, this,
                   [&] { layerWhenAnnounced = Layer().GetLayerSN("open_chest_config"); });
  // The third number is the running total of notices, not the number for that row. Only the first
  // row, an empty chest offered a goal of 25, raises it to 1; a chest with three stars, a goal of
  // 0 and the unchanged goal of 20 add nothing. StarChestGoal still answers 20 after each of them.
  for (const auto& [stars, goal, notices] : {std::tuple{0, 25, 1}, {3, 25, 1}, {0, 0, 1}, {0, 20, 1}}) {
    // The stars must be set before the rule arrives, because the reply is handled at once and
    // looks at the chest as it is then.
    User().Server()["hallBoxData"].Set("starCount", stars);
    Rule(fmt::format(R"({{"starchest_goal": {}}})", goal), "open_chest_config");
    EXPECT_EQ(changes.count, notices);
    EXPECT_EQ(Layer().StarChestGoal(), 20);
  }
  EXPECT_EQ(layerWhenAnnounced, "L1") << "the layer is recorded before the new goal is announced";
}

TEST_F(PlayerFeeds, TheDailyAdvertisementIsCappedUntilTheNextDay) {
  // Each call delivers the same rule again before asking, so the test also shows that a repeated
  // rule does not reset the count of advertisements already played.
  const auto refresh = [this] {
    Rule(R"({"daily_ad_reward": {}, "adConfig": {"switch": 1, "start_level": 20, "maxAdsTimes": 2}})");
    return Layer().CheckCanShowIncentiveAd("daily_ad_reward");
  };
  EXPECT_TRUE(refresh());
  // Two plays reach the maxAdsTimes of 2, so the limit itself already refuses.
  Layer().data["daily_ad_reward"].Set("hasPlayAdTimes", 2);
  EXPECT_FALSE(refresh());
  // A skip of 86400 seconds is one full day, after which the count no longer holds the player
  // back. The refusal at level 19 that follows comes from the start_level of 20 instead.
  Clock::Skip(86400);
  EXPECT_TRUE(refresh());
  SetLevel(19);
  EXPECT_FALSE(refresh());
}

TEST_F(PlayerFeeds, AChangeOfLayerIsAnnouncedOnce) {
  const NoticeCount changes(NOTICE_USERLAYER_CHANGE);
  Json lastReply;
  // Refresh keeps hold of lastReply and fills it as answers come in, so it must outlive the
  // replies below. After three of them it holds the last one, "hard".
  ProfileConfig::Refresh(canvas, lastReply);
  for (const char* layer : {"easy", "easy", "hard"})
    Reply("profile_config", fmt::format(R"({{"difficult_group": "{}"}})", layer));
  EXPECT_EQ(lastReply.GetString("difficult_group"), "hard");
  // Of the three replies the first and the third change the layer, while the repeated "easy" is
  // silent. The start layer keeps the first value, even though the player has since moved to
  // "hard".
  EXPECT_EQ(changes.count, 2);
  EXPECT_EQ(User().data["userStartLayer"], "easy");
  EXPECT_EQ(User().data["changeLayerLevel"], 20);
}

TEST_F(PlayerFeeds, ADownloadReplacesATableOnlyIfItIsOne) {
  server::Server& server = StandInServer::Start();
  // "{}" is valid JSON but has no level_config, so it is refused like the web page. The good table
  // comes last, because the rows share one stored configuration and "default" could not be
  // expected after it.
  for (const auto& [text, version] :
       {std::pair{"<html>", "default"}, {"{}", "default"}, {R"({"level_config": {}})", "2"}}) {
    ProfileConfig::Apply(Json::Object(
        {{"difficult_config_version", "2"}, {"difficult_config_url", server.config.SetDownload("table.json", text)}}));
    // The download finishes only while the loop runs, so the stored version must not be read
    // before this.
    Loop::Run(0.5);
    EXPECT_EQ(LoadStored(ModelName::kDifficultConfig)["version"], version) << text;
  }
}

TEST_F(PlayerFeeds, TheAdvertisingTableIsReplacedOrItsFailureRecorded) {
  server::Server& server = StandInServer::Start();
  const auto offer = [&](std::string_view url) {
    ProfileConfig::Apply(Json::Object({{"global_ad_config_version", "7"}, {"global_ad_config_url", url}}));
    Loop::Run(0.5);
    return LoadStored(ModelName::kAdsConfig).GetString("mainADRewardVersion");
  };
  const std::string before = GetModelData(ModelName::kAdsConfig).GetString("mainADRewardVersion");
  // A page that is not JSON and an address that is not a web address end in the same recorded
  // error. Errors::Take empties the record, so each pass sees just its own entry.
  for (const std::string& url : {server.config.SetDownload("ads.json", "<html>"), std::string("file:///etc/passwd")}) {
    EXPECT_NE(offer(url), "7");
    EXPECT_THAT(Errors::Take(),
                testing::ElementsAre(testing::StartsWith("loadADRewardJsonError: loadADRewardJson error:")));
  }
  EXPECT_EQ(GetModelData(ModelName::kAdsConfig).GetString("mainADRewardVersion"), before);
  EXPECT_TRUE(DataFolder::Exists("Pack/DiffConfig"));

  // The count is a string here and must be stored as one: what is under "reward" is kept as it
  // came, without the outer object.
  const char* table = R"({"reward": {"default": [{"id": 1, "count": "5", "weight": 1}]}})";
  EXPECT_EQ(offer(server.config.SetDownload("ads.json", table)), "7");
  EXPECT_EQ(LoadStored(ModelName::kAdsConfig)["mainADRewardConfig"], Json::Parse(table)["reward"]);
}

TEST_F(PlayerFeeds, AnEventKeepsTheClientsNotesForItsRoundOnly) {
  // The bare 5 in the list is no event and is passed over without harming the entries before it.
  EventList(R"({"type": "league", "sn": "1", "status": 1}, {"type": "ticket", "sn": "1"}, 5)");
  Events().GetData("league").Set("seen", true);
  // The sn is still "1", so the new status is merged into the entry and the client's own "seen"
  // stays. The ticket is absent from this list and is therefore dropped.
  EventList(R"({"type": "league", "sn": "1", "status": 2})");
  EXPECT_EQ(Events().GetData("league"), Json::Parse(R"({"type": "league", "sn": "1", "status": 2, "seen": true})"));
  EXPECT_FALSE(Events().GetData("ticket"));
  // A reply with an error code must not count as an empty list, or one failed request would wipe
  // the running events.
  Reply("profile_events", R"({"code": 1, "event_list": []})");
  EXPECT_TRUE(Events().GetData("league"));
  // A new sn means a new round, so the notes of the old one go.
  EventList(R"({"type": "league", "sn": "2"})");
  EXPECT_FALSE(Events().GetData("league").Has("seen"));
  // An entry without a type is kept under the empty name, and the league, no longer listed,
  // disappears.
  EventList(R"({"sn": "9"})");
  EXPECT_EQ(Events().GetData(""), Json::Parse(R"({"sn": "9"})"));
  EXPECT_FALSE(Events().GetData("league"));
}

TEST_F(PlayerFeeds, ADailyRewardCanBeDrawnOnce) {
  // The same list is sent twice, because a repeat of the round must leave canDraw as the first
  // delivery set it.
  const auto offer = [this] {
    for (int i = 0; i < 2; ++i)
      EventList(R"({"type": "daily_reward", "sn": "1", "sn2": "mon", "status": 1, "prize_list": [8]})");
    return Events().GetBool("daily_reward", "canDraw");
  };
  EXPECT_TRUE(offer());
  // This call records the round as drawn outside the event's own entry: the entry is removed next,
  // yet the same round offered again can no longer be drawn.
  Events().CompareServerDataSn("daily_reward", "sn");
  Events().RemoveData("daily_reward");
  EXPECT_FALSE(offer());

  // A new round without prizes may be drawn, but has nothing to show.
  Events().RemoveData("daily_reward");
  for (int i = 0; i < 2; ++i) EventList(R"({"type": "daily_reward", "sn": "2", "sn2": "tue", "status": 1})");
  EXPECT_TRUE(Events().GetBool("daily_reward", "canDraw"));
  EXPECT_FALSE(Events().GetData("daily_reward").Has("reward"));
}

TEST_F(PlayerFeeds, WinsCountForTheHuntAndTheChallenge) {
  EventList(R"({"type": "treasure_hunt", "prop_target": 2}, {"type": "daily_challenge", "status": 1})");
  // Three of the four games are won. The hunt stops at its target of 2, whereas the challenge adds
  // 4 for each win and reaches 12; the lost game adds nothing although it collected 4 as well.
  for (const bool won : {true, false, true, true}) {
    SendNotification(NOTICE_GAME_FINISH, LastGameData{.winFlag = won, .dailyCollectNum = 4});
  }
  EXPECT_EQ(User().Server()["hallHuntData"]["huntCount"], 2);
  EXPECT_EQ(User().Server()["dailyCollectData"]["hasCollectNum"], 12);
}

TEST_F(PlayerFeeds, TheMonthCountsItsDaysAndKeys) {
  // With no record for the month both getters answer 0 instead of failing, and the reset then
  // creates thirty days without a win.
  User().Server().Remove("monthActivity");
  EXPECT_EQ(MonthActivityHelper::GetTodayIndex(), 0);
  EXPECT_EQ(MonthActivityHelper::GetKeyCount(), 0);
  MonthActivityHelper::ResetActivityStatue();
  EXPECT_EQ(User().Server()["monthActivity"].GetInts("hasWinArray"), std::vector<int>(30));

  // A handle on the user's own data, not a copy: the Set calls below reach the record that the
  // helper reads.
  const Json month = User().Server()["monthActivity"];
  month["hasWinArray"].Set(0, 1).Set(1, 1).Set(29, 1);
  // A month is 30 days, or 720 hours. With 900 hours left it has not begun, so the day is 0; 708
  // left means 12 hours in, day 1; 1 left is day 30; an hour past the end gives 31. Wins lie on
  // days 1, 2 and 30, and only those up to the current day count as keys: 0, 1, 3 and 3.
  for (const auto& [hoursLeft, day, keys] : {std::tuple{900, 0, 0}, {708, 1, 1}, {1, 30, 3}, {-1, 31, 3}}) {
    // The product needs 64 bits: 900 hours are 3,240,000,000 milliseconds, more than a 32-bit int
    // holds.
    month.Set("endTime", Clock::WallMs() + int64_t{hoursLeft} * 3'600'000);
    EXPECT_EQ(MonthActivityHelper::GetTodayIndex(), day);
    EXPECT_EQ(MonthActivityHelper::GetKeyCount(), keys);
  }
}

TEST_F(PlayerFeeds, WonStagesWaitUntilTheServerHasThem) {
  SetLevel(1201);
  MasterEvent(1, 1);
  Master().SetEnter();
  EXPECT_TRUE(MasterMatchHelper::CheckCanPlayLevel());
  const int firstLevel = Master().GetStageLevelIndex();
  // Both submissions are refused, so the first win must still be waiting when the second is sent,
  // and the last request carries two levels. The accepted reply then empties the list, and the
  // shown stage is 1 plus 2 wins. The ordinary level stays at 1201, since these wins do not
  // advance it.
  for (int i = 0; i < 2; ++i) {
    SendNotification(NOTICE_GAME_FINISH, LastGameData{.winFlag = true, .star = 2});
    Reply("match_master_submit", R"({"code": 9})");
  }
  EXPECT_EQ(Sent("match_master_submit").back()["levels"].Size(), 2);
  Reply("match_master_submit");
  EXPECT_EQ(Master().data["levelDatas"].Size(), 0);
  EXPECT_EQ(Master().GetShowLevel(), 3);
  EXPECT_EQ(User().currentLevel(), 1201);

  // Stage 61 lands on the same level as stage 1, so the list starts again after 60 stages.
  MasterEvent(2, 61);
  EXPECT_EQ(Master().GetStageLevelIndex(), firstLevel) << "the list of stages repeats";
  EventList("");
  EXPECT_FALSE(MasterMatchHelper::isPlayMaster());
}

TEST_F(PlayerFeeds, NoLevelStartsBeyondTheLastWithoutTheServer) {
  // Level 1200 is the last that starts without a running event; at 1201 the player gets a tip
  // window instead.
  SetLevel(1200);
  EXPECT_TRUE(MasterMatchHelper::CheckCanPlayLevel());
  SetLevel(1201);
  EXPECT_FALSE(MasterMatchHelper::CheckCanPlayLevel());
  EXPECT_TRUE(Scene::FindComponent<HallTipWindow>());
}

TEST_F(PlayerFeeds, TheStandInServerAnswersWhatTheModelsAsk) {
  ServerClient client(StandInServer::Start(), 2);
  Json lastReply;
  ProfileConfig::Refresh(canvas, lastReply);
  SendNotification(NOTICE_GAME_FINISH, LastGameData{.winFlag = true, .star = 1});
  User().SyncLocalDataToServer();
  Reply("chat_help_lives_notice");
  LayerConfigModel::RequestProfileRule(KvConst::ProfileRuleKeys::OutOfLives);
  // The list is taken out before the loop, because handling a reply may make the models send more
  // requests, and these would otherwise be added to the list being walked.
  for (const SentRequest& request : std::exchange(requests, {})) {
    const Json reply = client.Request(request.key, request.params ? request.params : Json::Object());
    EXPECT_EQ(reply["code"], 0) << request.key;
    Reply(request.key, reply.Dump());
  }
  // The won level was in the push, so the server's acknowledgement has cleared it.
  EXPECT_EQ(User().Server()["levels"].Size(), 0);
  EXPECT_EQ(User().userLayer(), "difficult_level3");
  EXPECT_TRUE(Layer().GetBool("outoflives_hascoin"));
}

TEST_F(PlayerFeeds, TheAvatarCatalogueFollowsTheServerAndStaysInItsFolder) {
  PersonalInfoModel& avatars = PersonalInfoModel::Instance();
  // A real picture is served, since a sprite has to be made from the download.
  const std::string picture = *Assets::Read(Assets::List("art").front());
  const std::string url = StandInServer::Start().config.SetDownload("face.png", picture);
  // A mark of 1 offers the picture and -1 withdraws it.
  const auto offer = [&](std::string_view key, int mark) {
    avatars.SetServerData(
        Json::Parse(fmt::format(R"({{"photo": {{"{}": {{"mark": {}, "url": "{}"}}}}}})", key, mark, url)));
    Loop::Run(0.5);
  };
  const Sprite fallback = avatars.SetSprites(40, false);
  // The key becomes part of a file name, as photo40 shows below, so one with path steps is not
  // taken into the catalogue.
  offer("/../stolen", 1);
  offer("40", 1);
  EXPECT_FALSE(avatars.data["photo"].Has("/../stolen"));
  EXPECT_EQ(avatars.data["canLockData"]["p40"], true);
  // The server's own fields come first and those the client adds follow. Keys keeps this order, so
  // the comparison depends on it.
  EXPECT_EQ(avatars.data["photo"]["40"].Keys(),
            (std::vector<std::string>{"mark", "url", "from", "sn", "download", "path"}));
  EXPECT_NE(avatars.SetSprites(40, false), fallback);
  offer("40", -1);
  EXPECT_FALSE(DataFolder::Exists("photo40"));
  EXPECT_EQ(avatars.SetSprites(40, false), fallback);
  // A withdrawal of what the device never had is passed over.
  DataFolder::Write("photo41", picture);
  offer("41", -1);
  EXPECT_FALSE(avatars.data["photo"].Has("41"));
  EXPECT_TRUE(DataFolder::Exists("photo41"));
}

TEST_F(PlayerFeeds, AWonFrameStaysUnlocked) {
  ServerClient client(StandInServer::Start(), 2);
  // The frame is granted before the catalogue arrives. Its entry f6 must still be false, meaning
  // unlocked, once the server's answers are in, while p10, which was not granted, is true.
  PropHelper::ChangePropCount(KvConst::PROP_ID::PROP_PHOTO_FRAME, 1, {}, 0, 6);
  PersonalInfoModel::Instance().SetServerData(Json::Object());
  for (const Json& params : Sent("profile_avatar_config")) {
    Reply("profile_avatar_config", client.Request("profile_avatar_config", params).Dump());
  }
  EXPECT_EQ(PersonalInfoModel::Instance().data["newCanLockData"]["f6"], false);
  EXPECT_EQ(PersonalInfoModel::Instance().data["newCanLockData"]["p10"], true);
}

}  // namespace
}  // namespace tovik
