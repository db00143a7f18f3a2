/*
 * Drives several player models through their own calls and through the notices and server replies
 * that reach them, then reads back the model's data or the requests it sent. Reply stands for an
 * answer from the server and Sent lists what was requested under a name. Where a case restarts the
 * models, the new instance has to find its state in what was stored, so values checked after a
 * restart also test the saving.
 */
#include "app/stand_in_server.h"
#include "engine/storage/store.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/device.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/play.h"
#include "framework/constants/notices/tournaments.h"
#include "player/jigsaw/jigsaw_model.h"
#include "player/master_match/master_match_model.h"
#include "player/medal_match/medal_match_config_model.h"
#include "player/red_paper/red_paper_config_model.h"
#include "player/support_chat/gm_chat_model.h"
#include "player/ticket_match/ticket_match_model.h"
#include "tests/support/player_test.h"
#include "tests/support/server_client.h"

namespace tovik {
namespace {

using FeatureModelsTest = PlayerTest;

TEST_F(FeatureModelsTest, JigsawBrushesStopAtTheDailyCapAndResumeWithTheNextDaysGift) {
  EXPECT_FALSE(JigsawModel::Instance().CheckCanShowBrush());
  // The end time one minute ahead opens the activity. With the pass level at its maximum, brushes
  // from levels are used up for the day, while the daily gift is still open because the daily
  // login is unset.
  JigsawModel::Instance().SetEndTime(GlobalFunc::CurrentTimeMillis() + 60'000);
  JigsawModel::Instance().SetPassLevel(JigsawModel::Instance().PassLevelMax());
  JigsawModel::Instance().SetDailyLogin(false);
  Loop::Step();
  RestartModels();

  // The reference is taken after the restart, so the checks below read the new instance.
  JigsawModel& jigsaw = JigsawModel::Instance();
  EXPECT_TRUE(jigsaw.CheckCanShowJigsaw());
  EXPECT_FALSE(jigsaw.CheckCanCollectBrush(JigsawModel::kFromLevel));
  EXPECT_TRUE(jigsaw.CheckCanCollectBrush("daily"));
  // The day change hands out the daily gift by itself: DailyLogin turns true and there is a brush
  // to show again without a level being won.
  SendNotification(NOTICE_TODAY_TIME_CHANGE);
  EXPECT_TRUE(jigsaw.CheckCanShowBrush());
  EXPECT_TRUE(jigsaw.DailyLogin());

  jigsaw.SetPuzzleCount(JigsawModel::kPieces);
  EXPECT_FALSE(jigsaw.CanCollect());
  // This is a handle on the live array and not a clone. Reset empties that array and puts a fresh
  // one of kPieces zeros in its place, so a holder of the old handle sees size 0 and not stale
  // pieces.
  const Json oldPieces = jigsaw.PuzzleState();
  jigsaw.Reset();
  EXPECT_TRUE(jigsaw.CanCollect());
  EXPECT_EQ(jigsaw.PuzzleState().GetInts(), std::vector<int>(JigsawModel::kPieces));
  EXPECT_EQ(oldPieces.Size(), 0) << "what still shows the old pieces sees them go";
}

TEST_F(FeatureModelsTest, JigsawTakesOnlyKnownKeysOfTheRightShape) {
  JigsawModel& jigsaw = JigsawModel::Instance();
  // Cloned before the call, because a plain handle would change along with the model. The name is
  // the one valid member below; the others have a wrong length, sign or type, or an unknown key,
  // and must leave their old values in place without blocking the name.
  const Json expected = jigsaw.Data().Clone().Set("sn", "Winter");
  jigsaw.SetServerData(Json::Parse(R"({"sn": "Winter", "puzzle": [1], "puzzle_count": -1, "brush_count_max": [0],
                                       "brush_collect_reward": {"1": [[]]}, "stay_time": {}, "unknown": 1})"));
  // Compared in the player's document, which shows that the accepted value arrived there and not
  // just in the model.
  EXPECT_EQ(User().Server()["jigsaw"], expected);
}

TEST_F(FeatureModelsTest, RedEnvelopesFollowTheLevelTableAndThenTheMasterStages) {
  RedPaperConfigModel& envelopes = RedPaperConfigModel::Instance();
  // A table that skips level 2 is refused as a whole, so the next line still reads the shipped
  // one.
  EXPECT_FALSE(envelopes.SetLevelConfig(Json::Parse(R"({"1": {}, "3": {}})")));
  EXPECT_EQ(envelopes.FindNextRedPaperLevel(), 2) << "the shipped table has one at level 21";
  ASSERT_TRUE(envelopes.SetLevelConfig(Json::Parse(R"({"1": {}, "2": {"levelHallRedPaper": "1"}, "3": {}})")));
  // The distance counts the level asked about: from level 2 to the envelope on level 2 is 1. With
  // none from level 3 on, the answer is a large number and not an error.
  EXPECT_EQ(envelopes.FindNextRedPaperLevel(2), 1);
  EXPECT_EQ(envelopes.FindNextRedPaperLevel(3), 9997);

  EXPECT_FALSE(envelopes.CheckLevelHallCanShowRedPaper(3));
  envelopes.SetConfigList(Json::Parse(R"({"is_open": "1", "master_start": 42, "master_space": 200})"));
  // The hall looks at the level just passed, one below its argument: 3 shows the envelope of level
  // 2, while 2 looks at level 1 and finds none. Before the list arrived with is_open, even 3
  // showed nothing.
  EXPECT_TRUE(envelopes.CheckLevelHallCanShowRedPaper(3));
  EXPECT_FALSE(envelopes.CheckLevelHallCanShowRedPaper(2));

  SetLevel(1201);
  MasterMatchModel::Instance().SetEnter();
  // Stages are looked up one back as well. Stage 43 has passed 42, the master_start, and 243 has
  // passed 242, which is 42 + 200, one master_space later. Stages 42 and 44 fall on either side.
  for (const auto [stage, hasOne] : {std::pair(42, false), {43, true}, {44, false}, {243, true}}) {
    MasterMatchModel::Instance().SetDataValue("stage", stage);
    EXPECT_EQ(envelopes.CheckLevelHallCanShowRedPaper(1201), hasOne) << stage;
  }
  // The loop ended on stage 243, which has an envelope, so the refusal below comes from is_end
  // alone.
  envelopes.RequestRedpaperStatus();
  Reply("redenvelope_status", R"({"is_end": true})");
  EXPECT_FALSE(envelopes.CheckLevelHallCanShowRedPaper(1201));
}

TEST_F(FeatureModelsTest, AnOldEnvelopeDocumentGainsItsLimitsAndTheTargetFallsBackToTheServers) {
  // Written straight to the store, so that the restarted model loads a document without the newer
  // members. They are filled in beside the stored ones, and a stored value such as the space of 9
  // is kept.
  Store::SetString(ModelName::kRedPaperConfig, R"({"config": {"is_open": "1", "master_space": "9"},
                                                   "requestResult": {"amountTarget": 25}})");
  RestartModels();
  RedPaperConfigModel& envelopes = RedPaperConfigModel::Instance();
  EXPECT_EQ(envelopes.ConfigList(), Json::Parse(R"({"is_open": "1", "master_space": "9", "new_redenvelope": false,
                                                     "level_max": "500", "money_max": "18"})"));
  EXPECT_EQ(envelopes.Data()["requestResult"], Json::Parse(R"({"amountTarget": 25, "is_end": false})"));
  EXPECT_EQ(envelopes.LevelMax(), 500);
  EXPECT_EQ(envelopes.AmountTarget(), 25) << "a fresh install has no target of its own";
  // Reading the target above has already fixed it at 25, so a later change in the server's result
  // no longer moves it.
  envelopes.Data()["requestResult"].Set("amountTarget", 30);
  EXPECT_EQ(envelopes.AmountTarget(), 25) << "the first one read is kept";
}

TEST_F(FeatureModelsTest, RedEnvelopeCountersAreFetchedForAnOldAccountAndReportedAfterAWin) {
  // The flag decides whether the counters are fetched: true sends no request, false sends one.
  SendNotification(NOTICE_ON_BINDUSER_FINISH, true);
  EXPECT_TRUE(Sent("redenvelope_get_config").empty());
  SendNotification(NOTICE_ON_BINDUSER_FINISH, false);
  // The counters travel as JSON text inside a JSON string, in the reply as in the report, hence
  // the second parse below.
  Reply("redenvelope_get_config", R"({"config": "{\"todayOpenTimes\": 4, \"currentLevelPopTimes\": 2}"})");

  SendNotification(NOTICE_GAME_WIN, 21);
  const Json times = Json::Parse(Sent("redenvelope_set_config").at(0).GetString("config"));
  // The count for the day is carried over from the reply, while the count for the current level
  // starts again at 0 after the win.
  EXPECT_EQ(times.GetInt("todayOpenTimes"), 4);
  EXPECT_EQ(times.GetInt("currentLevelPopTimes"), 0);
  EXPECT_EQ(times.GetInt("levelTotalTimes"), 5);
}

TEST_F(FeatureModelsTest, EachEnvelopeSuccessFetchesTheWithdrawalRecords) {
  // Counted first, since requests may have gone out before. The increments below then demand
  // exactly one more request for each notice.
  size_t asked = Sent("redenvelope_withdraw_log").size();
  // This notice carries a flag and the two in the loop carry nothing, so it is sent on its own.
  SendNotification(NOTICE_RED_PAPER_HW_WITHDRAW_SUCCESS, true);
  EXPECT_EQ(Sent("redenvelope_withdraw_log").size(), ++asked);
  for (const auto notice : {NOTICE_RED_PAPER_OPEN_SUCCESS, NOTICE_RED_PAPER_WITHDRAW_SUCCESS}) {
    SendNotification(notice);
    EXPECT_EQ(Sent("redenvelope_withdraw_log").size(), ++asked) << notice.name;
  }
}

TEST_F(FeatureModelsTest, ASupportMessageShowsAtOnceAndItsAnswerLightsAMarkThatSurvivesARestart) {
  GmChatModel::Instance().SendMsg("Hello");
  EXPECT_EQ(GmChatModel::Instance().list_chatview.at(0).GetString("content"), "Hello");

  ServerClient client(StandInServer::Start(), 2);
  client.Request("gmcs_add_message", Sent("gmcs_add_message").at(0));
  EXPECT_TRUE(client.Request("profile_status").GetBool("have_new_cs_message"));
  Reply("gmcs_new_message_notice");
  Reply("gmcs_get_message", client.Request("gmcs_get_message", Sent("gmcs_get_message").at(0)).Dump());
  const std::vector<Json> messages = GmChatModel::Instance().list_chatview;
  // The player's own message was listed at once and comes back with the fetch, yet the list holds
  // it a single time, followed by the answer.
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(messages[0].GetString("content"), "Hello");
  EXPECT_NE(messages[1].GetInt("type"), GmChatModel::kFromPlayer);

  RestartModels();
  // A status with code 1 neither puts out the mark nor uses up the fetch of this run: the requests
  // are cleared after it, and one fetch still follows.
  Reply("profile_status", R"({"code": 1})");
  EXPECT_TRUE(GmChatModel::Instance().IsNewMessage());
  requests.clear();
  Reply("profile_status");
  Reply("profile_status");
  EXPECT_FALSE(GmChatModel::Instance().IsNewMessage());
  EXPECT_EQ(Sent("gmcs_get_message").size(), 1) << "only the first status of a run fetches";
}

TEST_F(FeatureModelsTest, TicketNumbersAreGroupedAndTheMinutesLeftAreLogged) {
  // The values lie where a separator comes in: 999 has none, 1000 gets the first and 1000000 the
  // second.
  for (const auto [number, text] :
       {std::pair(999, "999"), {1000, "1,000"}, {100000, "100,000"}, {1000000, "1,000,000"}}) {
    EXPECT_EQ(TicketMatchModel::FormatNumber(number), text);
  }
  // The end time is in seconds, unlike the clock. 150 seconds are two and a half minutes and are
  // logged as 2, rounded down; once the end has passed, the log holds 0 and no negative number.
  const int64_t end = GlobalFunc::CurrentTimeMillis() / 1000 + 150;
  Reply("match_ticket_info", Json::Object({{"match_end_time", end}}).Dump());
  EXPECT_EQ(TicketMatchModel::Instance().LogForBiCommon().at(1), "2");
  Clock::Skip(600);
  EXPECT_EQ(TicketMatchModel::Instance().LogForBiCommon().at(1), "0");
}

TEST_F(FeatureModelsTest, OnlyACompleteMedalConfigurationReplacesTheStoredOne) {
  const Json config =
      Json::Parse(R"({"reward": [[], [], [{"id": 3, "count": 2}]], "gift": [1, 2, 3], "score": [4, 3, 2, 1]})");
  SendNotification(NOTICE_MEDAL_MATCH_CONFIG_BACK, config);
  // The same configuration without its rewards is refused as a whole. The clone keeps the first
  // one intact, and after the restart the third reward list, index 2, still gives two of prop 3.
  SendNotification(NOTICE_MEDAL_MATCH_CONFIG_BACK, config.Clone().Set("reward", Json::Array()));
  RestartModels();
  EXPECT_EQ(MedalMatchConfigModel::Instance().GetReward(2), (std::vector<PropInfo>{{.propId = 3, .count = 2}}));
}

}  // namespace
}  // namespace tovik
