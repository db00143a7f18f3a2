/*
 * Checks analytics records as they are read back from the data folder: the order and text form of
 * their keys, the running counter, the level milestones, the size limit of the files, and where
 * records go when the folder changes, the process forks or the file is deleted. The tests call the
 * log functions and then read through AnalyticsSink. Several look only at the latest record, so
 * the check must follow its call directly.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ads/analytics/af_client_log.h"
#include "ads/analytics/bi_client_log.h"
#include "engine/core/files.h"
#include "engine/storage/data_folder.h"
#include "platform/analytics_sink.h"

namespace tovik {
namespace {

/// The keys of the latest record that come before the shared ones, as "key=value" words.
std::string OwnKeys() {
  std::string text;
  for (const auto& [key, value] : AnalyticsSink::Read().back()["data"].Members()) {
    if (key == "BI_LOG_COUNTER") break;
    // A null is spelled out so that it can be told from an empty string, which leaves nothing
    // after the equals sign.
    text += (text.empty() ? "" : " ") + key + "=" + (value.IsNull() ? "<null>" : value.AsString());
  }
  return text;
}

TEST(Analytics, LaysArgumentsOutAsTheCatalogueSays) {
  using Log = BIClientLog;
  const BICounts counts{{1, 50}, {3, 1}};
  // Each call is compared with the full text of its own keys, order included. An empty last
  // argument to PLAY_AD_SUCCESS leaves `count` out, while 2 writes it ahead of the per-item
  // counts. Booleans become True and False, and the 64-bit value 1 << 40 is written in full as
  // 1099511627776.
  const std::pair<Action, const char*> cases[] = {
      {[] { Log::GAME_PROERTY_CHANGE(1, -5, 95, 7); }, "propId=1 count=-5 from=7 finalCount=95"},
      {[&] { Log::PLAY_AD_SUCCESS("shop", counts, ""); }, "playWindowName=shop 1=50 3=1"},
      {[&] { Log::PLAY_AD_SUCCESS("shop", counts, 2); }, "playWindowName=shop count=2 1=50 3=1"},
      {[] { Log::PLAY_AD_FAIL(nullptr); }, "playWindowName=<null>"},
      {[] { Log::PLAY_INSERT_PLAY_FAIL("NET_error", "-"); }, "error=NET_error ad_sn=error detail=-"},
      {[] { Log::BOX_CHEST_BUTTON_CLICK_STARORLEVEL("STAR_CHEST", "claim", 30); },
       "window_name=STAR_CHEST claim=claim open_goal=30"},
      {[] {
         // Each goal becomes a key of its own, "goal" followed by its id.
         Log::HALL_QUIT_BTN_CLICK(9, Json::Object({{"101", 12}}), 1);
       },
       "scene=1 goal101=12"},
      {[&] {
         // The lists come first among the arguments but last in the record, joined by commas. An
         // empty list keeps its key with an empty value, whereas empty counts add no key at all.
         Log::HALL_LEVEL_STATUS(std::vector{1, -1}, std::vector<int>(), 4, BICounts(), "a", "b", 5, "6");
       },
       "leftMoves=4 from_name=a level_version=b stepLeft=5 levelScore=6 slots=1,-1 shapeStates="},
      {[] { Log::IDLE_UPGRADE_SPEED(true, 3, 1.5f, int64_t{1} << 40, 4, 1.8f); },
       "param_0=True param_1=3 param_2=1.5 param_3=1099511627776 param_4=4 param_5=1.8"},
      {[] {
         // A double without a fraction is written as a whole number, without exponent or decimal
         // point, and quotes inside a text survive the way to the file and back.
         Log::BI_COMMON(7, {"a \"b\"", 1700000000123.0, false});
       },
       "param_0=a \"b\" param_1=1700000000123 param_2=False"},
  };
  for (const auto& [call, expected] : cases) {
    call();
    EXPECT_EQ(OwnKeys(), expected);
  }
}

TEST(Analytics, NumbersOnlyFullRecordsAndPutsTheSharedKeysLast) {
  // Neither this call nor the next takes a number, so the first GAME_HELLO still gets 1.
  BIClientLog::BINDAFID("device");
  BIClientLog::SendOperatingLog("JOIN_TEAM");
  BIClientLog::GAME_HELLO(true, 200);
  BIClientLog::GAME_HELLO(false, 404);

  const std::vector<Json> records = AnalyticsSink::Find(202490003);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Keys(), (std::vector<std::string>{"success", "statusCode", "BI_LOG_COUNTER", "sn", "version",
                                                         "isSideLevel", "SideLevelIndex", "packageType"}));
  EXPECT_EQ(records[0]["BI_LOG_COUNTER"], "1");
  EXPECT_EQ(records[1]["BI_LOG_COUNTER"], "2");
  EXPECT_EQ(records[0]["sn"], " ");

  const std::vector<Json> lines = AnalyticsSink::Read();
  const auto line = [&](std::string_view channel) {
    return *std::ranges::find_if(lines, [&](const Json& entry) { return entry["channel"] == Json(channel); });
  };
  // The two channels differ when there is nothing to send: one leaves `data` out, the other writes
  // an empty object.
  EXPECT_FALSE(line("operating").Find("data"));
  EXPECT_EQ(line("attribution")["data"], Json::Object());

  // The next record gets 4294967294. The one after it would get 4294967295, the largest 32-bit
  // value, but the counter starts again at 0 instead.
  BIClientLog::BI_LOG_COUNTER = 4294967293;
  BIClientLog::NO_PARAM_LOG(8);
  BIClientLog::BI_COMMON(8, {});
  const std::vector<Json> wrapped = AnalyticsSink::Find(8);
  EXPECT_EQ(wrapped[0]["BI_LOG_COUNTER"], "4294967294");
  EXPECT_EQ(wrapped[1]["BI_LOG_COUNTER"], "0");
  // With the counters made equal, the whole records can be compared: NO_PARAM_LOG writes the same
  // as BI_COMMON with an empty list.
  wrapped[1].Set("BI_LOG_COUNTER", wrapped[0]["BI_LOG_COUNTER"]);
  EXPECT_EQ(wrapped[0], wrapped[1]);
}

TEST(Analytics, SendsTheMilestoneOfALevelsRange) {
  // The highest milestone reached is sent: 34 has passed 20, 99 is still short of 100, and 14 lies
  // below the first numbered one and gets the plain name.
  for (const auto& [level, last] : std::map<int, std::string>{
           {14, "af_level"}, {15, "af_level_15"}, {34, "af_level_20"}, {99, "af_level_75"}, {120, "af_level_100"}}) {
    AFClientLog::AF_LEVEL_ACHIEVED(level);
    EXPECT_EQ(AnalyticsSink::Read().back()["event"], last);
  }
}

TEST(Analytics, FilesStayWithinTheirLimitAndKeepTheNewest) {
  // Four fillers alone take up the limit, so with the other keys at most three records fit into a
  // file. The two files hold six at most, and of twenty records the first must be gone and the
  // last kept.
  const std::string filler(AnalyticsSink::kMaxFileBytes / 4, 'x');
  for (int id = 1; id <= 20; ++id) BIClientLog::BI_COMMON(id, {filler});

  for (const std::string_view file : {AnalyticsSink::kFile, AnalyticsSink::kOlderFile}) {
    EXPECT_LE(DataFolder::Read(file)->size(), AnalyticsSink::kMaxFileBytes);
  }
  EXPECT_TRUE(AnalyticsSink::Find(1).empty());
  EXPECT_EQ(AnalyticsSink::Find(20).size(), 1u);
}

/// The events of the records in the data folder, oldest first.
std::string Events() {
  std::string events;
  for (const Json& record : AnalyticsSink::Read()) events += record.GetString("event");
  return events;
}

TEST(Analytics, FollowTheDataFolderThroughSwitchesForksAndRemovals) {
  AnalyticsSink::Add("bi", "a", "");
  const std::filesystem::path folder = DataFolder::Path().string() + "-second";
  // Records follow the folder that is open at the moment, so "a" stays behind in the first one.
  DataFolder::Open(folder);
  AnalyticsSink::Add("bi", "b", "");
  EXPECT_EQ(Events(), "b");

  const pid_t child = fork();
  if (child == 0) {
    // Has to come before the child writes. Its record then lands in a process folder of its own,
    // and the parent's list goes from "b" to "bd" without a "c".
    DataFolder::BranchOff();
    AnalyticsSink::Add("bi", "c", "");
    // Without the exit handlers, as a killed game goes: a record that waited in the process for them is lost.
    _exit(0);
  }
  // The child must have ended before its file is read, or the record might not be there yet.
  waitpid(child, nullptr, 0);
  const auto childs = ReadFile(folder / fmt::format("process-{}", child) / AnalyticsSink::kFile);
  EXPECT_NE(childs.value_or("").find(R"("event":"c")"), std::string::npos);
  AnalyticsSink::Add("bi", "d", "");
  EXPECT_EQ(Events(), "bd");

  // The file vanishes between two records. The next one has to start a new file, where "e" stands
  // alone.
  DataFolder::Delete(AnalyticsSink::kFile);
  AnalyticsSink::Add("bi", "e", "");
  EXPECT_EQ(Events(), "e");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tovik
