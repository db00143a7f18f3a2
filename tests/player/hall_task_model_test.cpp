/*
 * Tests the daily hall tasks: counting progress, claiming stages, the reset on a new day and
 * configurations from the server. The fixture sets up three kinds of task, and Claim plays the
 * part of the page, which adds the activity points and moves an entry to its next stage or marks
 * it finished. Counts, points and gifts live in the player's document, so they must outlast a
 * restart and follow that document when it is replaced.
 */
#include "player/tasks/hall_task_model.h"

#include "framework/constants/notices/device.h"
#include "framework/constants/prop_codes.h"
#include "player/props/prop_helper.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

using Gift = HallTaskModel::Gift;

class HallTaskModelTest : public PlayerTest {
 protected:
  // UseCoin has two stages, 100 and then 1000, and the points of a stage stand at the same index
  // in task_active. Points may come as numbers or as text.
  HallTaskModelTest() {
    Configure(R"({"task": {"EnterGame": [1], "CollectStar": [5], "UseCoin": [100, 1000]},
                  "task_active": {"EnterGame": [60], "CollectStar": [5], "UseCoin": ["70", "5"]}})");
  }

  // Asks for the instance on each call, so that calls after a restart reach the new one.
  static HallTaskModel& Tasks() { return HallTaskModel::Instance(); }
  static void Configure(std::string_view section) { Tasks().SetServerData(Json::Parse(section)); }
  /// What the task page does to claim a reached stage.
  static void Claim(const std::string& type) {
    if (!Tasks().CheckIsSuccess(type)) return;
    const int target = Tasks().GetTaskMaxCount(type);
    Tasks().SetCurrentActive(Tasks().CurrentActive() + ToInteger(Tasks().GetTaskMaxActive(type)).value_or(0));
    // The entry is a handle into this clone, so its changes reach the model together through
    // SetCurrentTask at the end.
    const Json current = Tasks().CurrentTask().Clone();
    const Json entry = current[type];
    // With two stages, progress 0 leads on to stage 1; a claim at progress 1 would reach 2, which
    // is max_time, and finishes the task.
    if (const int next = entry.GetInt("progress") + 1; next < entry.GetInt("max_time")) {
      // The surplus is worked out before AddTaskCount takes the target off. In the other order the
      // target would be subtracted twice.
      entry.Set("progress", next).Set("count", Tasks().GetTaskCount(type) - target);
      HallTaskModel::AddTaskCount(type, -target);
    } else {
      entry.Set("progress", HallTaskModel::kFinished);
    }
    Tasks().SetCurrentTask(current);
  }
};

TEST_F(HallTaskModelTest, CountsOnlyAboveTheStartLevelOrOnceThePageWasOpen) {
  // The start level itself does not count yet; the first level above it does.
  SetLevel(Tasks().StartLevel());
  EXPECT_EQ(HallTaskModel::AddTaskCount("CollectStar", 1), 0);
  SetLevel(Tasks().StartLevel() + 1);
  EXPECT_EQ(HallTaskModel::AddTaskCount("CollectStar", 1), 1);
  Tasks().Data().Remove("start_level");
  SetLevel(1);
  EXPECT_EQ(HallTaskModel::AddTaskCount("CollectStar", 1), 0) << "a block without a start level starts above 1";
  SetLevel(2);
  EXPECT_EQ(HallTaskModel::AddTaskCount("CollectStar", 1), 2);
  SetLevel(1);
  Tasks().SetOpen(true);
  EXPECT_EQ(HallTaskModel::AddTaskCount("CollectStar", 1), 3);
  EXPECT_EQ(HallTaskModel::AddTaskCount("SendHeart", 1), 0);
  Tasks().SetOpen(false);
  // A call that is not counted returns 0, although 3 had been counted before.
  EXPECT_EQ(HallTaskModel::AddTaskCount("CollectStar", 1), 0) << "the page can be closed again";
}

TEST_F(HallTaskModelTest, AClaimCarriesTheSurplusOnAndTheNextDayStartsAnew) {
  // Spending coins feeds UseCoin by itself, with the amount counted as positive.
  PropHelper::ChangePropCount(KvConst::PROP_ID::COIN, -500);
  EXPECT_EQ(HallTaskModel::AddTaskCount("UseCoin", 1), 500) << "a reached stage takes no more";
  Claim("UseCoin");
  // Does nothing: the first claim took 100 from 500, and the 400 left are short of the next target
  // of 1000. The points therefore rise by 70 a single time.
  Claim("UseCoin");
  EXPECT_EQ(Tasks().GetTaskCount("UseCoin"), 400);
  EXPECT_EQ(Tasks().GetTaskMaxCount("UseCoin"), 1000);
  EXPECT_EQ(Tasks().CurrentActive(), 70);
  EXPECT_EQ(Tasks().GetTaskMaxActive("UseCoin"), "5");
  EXPECT_EQ(Tasks().GetTaskMaxActive("SendHeart"), "0");

  HallTaskModel::AddTaskCount("EnterGame", 1);
  Claim("EnterGame");
  Tasks().SetGiftState(0, Gift::Claimed);
  HallTaskModel::AddTaskCount("UseCoin", 600);
  Loop::Step();
  RestartModels();
  // 70 points and the 60 of EnterGame would make 130; the total is held at 100.
  EXPECT_EQ(Tasks().CurrentActive(), 100);
  Tasks().CollectCount().Remove("EnterGame");
  EXPECT_EQ(HallTaskModel::AddTaskCount("EnterGame", 1), HallTaskModel::kFinished);
  EXPECT_EQ(Tasks().GetTaskCount("EnterGame"), 0);
  EXPECT_TRUE(Tasks().CollectCount().Has("EnterGame")) << "a finished kind still gets its count";
  EXPECT_EQ(Tasks().GetTaskMaxActive("EnterGame"), "60");
  std::vector<std::string> shown;
  for (const Json& entry : Tasks().CurrentTaskList()) shown.push_back(entry.GetString("type"));
  // UseCoin comes first because 400 + 600 reach its target and it can be claimed. CollectStar is
  // still open, and the finished EnterGame goes last.
  EXPECT_EQ(shown, (std::vector<std::string>{"UseCoin", "CollectStar", "EnterGame"}));

  SendNotification(NOTICE_TODAY_TIME_CHANGE);
  EXPECT_EQ(Tasks().CurrentActive(), 0);
  EXPECT_EQ(Tasks().GiftState(0), Gift::Locked);
  EXPECT_EQ(Tasks().GetTaskMaxCount("UseCoin"), 100);
  EXPECT_EQ(HallTaskModel::AddTaskCount("UseCoin", 7), 7);
  SendNotification(NOTICE_TODAY_TIME_CHANGE);
  EXPECT_EQ(Tasks().GetTaskCount("UseCoin"), 7) << "one reset a day";
}

TEST_F(HallTaskModelTest, AMalformedConfigurationChangesNothing) {
  // Data is the live document, so a clone is needed to notice a change.
  const Json before = Tasks().Data().Clone();
  // Among the faults are an actives list of two or of zeros, values of the wrong type, two stages
  // for EnterGame against one entry of points, and an array in place of the object.
  for (const char* section :
       {R"({"actives": [10, 20]})", R"({"actives": [0, 0, 0]})", R"({"gift_state": "0"})", R"({"current_task": 3})",
        R"({"task": {"EnterGame": [1, 2]}})", R"({"reward": [[], [], [], []]})", R"({"unknown": 1})", "[]"}) {
    Configure(section);
    EXPECT_EQ(Tasks().Data(), before) << section;
  }
}

TEST_F(HallTaskModelTest, KindsThatTheServerDropsLeaveAndNewOnesStartAtTheirFirstStage) {
  Configure(R"({"task": {"EnterGame": [1], "SendHeart": [2, 4]},
                "task_active": {"EnterGame": [60], "SendHeart": [5, 10]}})");
  EXPECT_EQ(Tasks().CurrentTask().Keys(), (std::vector<std::string>{"EnterGame", "SendHeart"}));
  // A new kind begins at progress 0, and max_time is the number of its stages.
  EXPECT_EQ(Tasks().CurrentTask()["SendHeart"], Json::Parse(R"({"type": "SendHeart", "progress": 0, "max_time": 2})"));

  const Json stale = Tasks().CurrentTask().Clone();
  // Puts a kind the server no longer lists back among the current tasks; the day change has to
  // sort it out again.
  stale.Set("UseCoin", Json::Parse(R"({"type": "UseCoin", "progress": 1, "max_time": 2})"));
  Tasks().SetCurrentTask(stale);
  SendNotification(NOTICE_TODAY_TIME_CHANGE);
  EXPECT_FALSE(Tasks().CurrentTask().Has("UseCoin"));
  EXPECT_EQ(Tasks().CurrentTaskList().size(), 2u);
}

TEST_F(HallTaskModelTest, FollowsThePlayersDocumentWhenItIsReplaced) {
  HallTaskModel::AddTaskCount("CollectStar", 2);
  User().ResetData();
  EXPECT_EQ(Tasks().GetTaskCount("CollectStar"), 0);
  // Asks for the very same object and not for equal content, as a model left with the old document
  // would go on counting where nothing is kept.
  EXPECT_TRUE(Tasks().Data().IsSame(User().Server()["hall_task"]));
}

}  // namespace
}  // namespace tovik
