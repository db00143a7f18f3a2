/*
 * Tests the daily task page together with its model: progress on a task becomes a claim, claims
 * add points to the bar, and the bar opens gifts as it passes their thresholds. The fixture loads
 * the task data before a page is opened; tests then add progress or points in the model, tap on
 * the page, let the animations run and compare what the page shows with the model's state.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/constants/notices/tournaments.h"
#include "framework/constants/prop_codes.h"
#include "hall/tasks/hall_task_view.h"
#include "player/props/prop_helper.h"
#include "player/tasks/hall_task_model.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

using Gift = HallTaskModel::Gift;

class TaskPageTest : public PlayerTest {
 protected:
  // Two stages ask for 3 and then 4 stars and give 15 points each, against gifts at 20, 50 and
  // 100. One claim therefore opens nothing, while the second reaches 30 and opens the first gift,
  // worth 25 coins.
  TaskPageTest() {
    Tasks().SetServerData(Json::Parse(R"({"task": {"CollectStar": [3, 4]}, "task_active": {"CollectStar": [15, 15]},
                                          "actives": [20, 50, 100], "reward": [[{"id": 1, "count": 25}], [], []]})"));
  }

  static HallTaskModel& Tasks() { return HallTaskModel::Instance(); }
  static int Coins() { return PropHelper::GetPropCount(KvConst::PROP_ID::COIN); }
  static bool IsGiftOpen() { return IsWindowOpen("HallTaskGiftWindow"); }
  void OpenPage() {
    Instantiate<HallTaskView>("page_task", canvas)->Init();
    // Gives the new page one frame before a test reads it.
    Loop::Step();
  }
  // Waits out the flight of the points and the filling of the bar, after which a gift may have
  // opened.
  static void TapAndWait(std::string_view name) {
    Tap(name);
    Loop::Run(4);
  }
};

TEST_F(TaskPageTest, IsLockedBelowTheStartLevel) {
  // The start level is 8, so the player stands at 7.
  SetLevel(Tasks().StartLevel() - 1);
  OpenPage();
  EXPECT_EQ(TextOf("lowLevelText"), "Reach level 8 to unlock the daily tasks!");
  EXPECT_FALSE(Tasks().isOpen());
}

TEST_F(TaskPageTest, ClaimsFillTheBarUntilAGiftOpensAndPaysOnce) {
  // Of the 5 stars the first claim uses 3, so the next stage stands at 2 of 4.
  HallTaskModel::AddTaskCount("CollectStar", 5);
  OpenPage();
  TapAndWait("claim");
  EXPECT_EQ(TextOf("ActiveCurrentText"), "15/100");
  EXPECT_EQ(TextOf("explainNumText"), "(<color=#FF0000>2</color>/4)");
  // The second stage is still short of its target, so this tap must not add points.
  TapAndWait("claim");
  EXPECT_EQ(Tasks().CurrentActive(), 15);

  HallTaskModel::AddTaskCount("CollectStar", 2);
  const int coins = Coins();
  TapAndWait("claim");
  EXPECT_TRUE(Find("completedObj"));
  ASSERT_TRUE(IsGiftOpen());
  TapAndWait("claimObj");
  EXPECT_EQ(Coins(), coins + 25);
  // The gift has been paid, so its icon gives a message and opens no window.
  Tap("gift1");
  EXPECT_FALSE(IsGiftOpen());
  EXPECT_EQ(TextOf("plate"), "You have opened this gift already.");
}

TEST_F(TaskPageTest, EachStageReadsItsKindsWordWithItsTarget) {
  Tasks().SetServerData(Json::Parse(R"({"task": {"CollectStar": [1, 4]}, "task_active": {"CollectStar": [15, 15]},
                                        "actives": [20, 50, 100], "reward": [[], [], []]})"));
  // Two stars finish the first stage and leave 1 of the 4 for the next, whose button is therefore
  // grey.
  HallTaskModel::AddTaskCount("CollectStar", 2);
  OpenPage();
  EXPECT_EQ(TextOf("explainText"), "Stars to collect: 1");
  EXPECT_FALSE(Find("claim")->Get<Image>()->IsGrey());
  TapAndWait("claim");
  EXPECT_EQ(TextOf("explainText"), "Stars to collect: 4");
  EXPECT_TRUE(Find("claim")->Get<Image>()->IsGrey()) << "a stage short of its target has a grey button";
}

TEST_F(TaskPageTest, HoldingAAndPressingSFillsTheBarToTodaysPoints) {
  OpenPage();
  // The points go straight into the model, so the bar has not run up to them; 25 is past the first
  // gift's 20.
  Tasks().SetCurrentActive(25);
  // S by itself must do nothing; it acts while A is held.
  Input::Type("s");
  Loop::Run(2);
  EXPECT_FALSE(IsGiftOpen());
  Input::HoldLetter('a', true);
  Input::Type("s");
  Loop::Run(2);
  EXPECT_TRUE(IsGiftOpen());
  EXPECT_EQ(Tasks().GiftState(0), Gift::Reached);
}

TEST_F(TaskPageTest, AGiftLeftByTheBackKeyOrByAFillCutShortCanStillBeClaimed) {
  // 45 points and a claim of 15 make 60, which passes the gifts at 20 and 50 in one fill and
  // leaves the one at 100 locked.
  Tasks().SetCurrentActive(45);
  HallTaskModel::AddTaskCount("CollectStar", 3);
  OpenPage();
  TapAndWait("claim");
  BaseWindow::topWindow->OnBackKey();
  Loop::Step();

  for (const int gift : {0, 1}) {
    TapAndWait(fmt::format("gift{}", gift + 1));
    TapAndWait("claimObj");
    EXPECT_EQ(Tasks().GiftState(gift), Gift::Claimed);
  }
  TapAndWait("gift3");
  EXPECT_TRUE(Find("giftDetail"));
  EXPECT_EQ(Tasks().GiftState(2), Gift::Locked);
}

TEST_F(TaskPageTest, AClaimedLastStageIsDrawnFirstAndToldOfOnceItsLightningIsOnItsWay) {
  Tasks().SetServerData(Json::Parse(R"({"task": {"CollectStar": [3], "UseCoin": [100]},
                                        "task_active": {"CollectStar": [15], "UseCoin": [15]},
                                        "actives": [20, 50, 100], "reward": [[], [], []]})"));
  HallTaskModel::AddTaskCount("CollectStar", 3);
  OpenPage();
  const Ref<Node> row = Find("claim")->Parent()->Parent();
  // Moves the row to the end first, so that finding it at index 0 later proves that the claim
  // reordered the list.
  row->SetAsLastSibling();

  struct Order : NoticeListener {
    Order() {
      // Both notices append to one string, which records their order as well as their number.
      Listen(NOTICE_TASK_ADD_ACTIVE, [this] { seen += "lightning "; });
      Listen(NOTICE_TASK_CHANGE, [this] { seen += "change "; });
    }
    std::string seen;
  } order;
  // Both tasks have a claim button, so the tap goes to the screen position of this row's own.
  Input::Tap(Camera::WorldToScreen(row->FindDeep("claim", Search::Active)->WorldRect().Center()));
  Loop::Run(4);
  EXPECT_EQ(order.seen, "lightning change ");
  EXPECT_TRUE(row->FindDeep("completedObj", Search::Active));
  EXPECT_EQ(row->SiblingIndex(), 0);
}

TEST_F(TaskPageTest, StartsANewDayAtMidnightOfTheZonesWholeHour) {
  constexpr int64_t kHour = 3'600'000;
  Clock::SetZoneOffsetSeconds(5 * 3600 + 1800);
  // The wall clock stands 5 s before 19:00 UTC. With the zone's whole 5 hours that is 23:59:55;
  // with the half hour counted too it would already be past midnight.
  Clock::SetWallMs((22'000 * 24 + 19) * kHour - 5000);
  Tasks().SetCurrentActive(10);
  OpenPage();
  Loop::Run(3);
  EXPECT_EQ(TextOf("ActiveCurrentText"), "10/100");
  // After 8 s in all the new day is about 3 s old, so the points are gone and the countdown starts
  // below 24 hours.
  Loop::Run(5);
  EXPECT_EQ(TextOf("ActiveCurrentText"), "0/100");
  EXPECT_TRUE(TextOf("countdown").starts_with("23:59:5")) << TextOf("countdown");
}

}  // namespace
}  // namespace tovik
