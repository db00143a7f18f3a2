/*
 * Takes the player through the quiz: the invitation after level 34, the button in the hall, the
 * question pages, the submit and the reward. Questions come from the server's config, and the
 * answers are checked in the form in which the server received them. Whether the player is invited
 * is kept in the local store, while the server's own record tells whether the quiz has been
 * answered. Faults on the server's calls show how the windows behave when a list or a submit
 * fails.
 */
#include "engine/storage/store.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "framework/constants/notices/activities.h"
#include "player/hall_facade/hall_facade.h"
#include "tests/support/spending_test.h"

namespace tovik {
namespace {

class QuizTest : public SpendingTest {
 protected:
  static Json Mine() { return Server().world.Find(User().GetInt("userId")).Data("quiz"); }
  // The answers are sent as a JSON text inside the request, so they have to be parsed once more.
  static Json Sent() { return Json::Parse(Server().Received("tool_submit_quiz").back().GetString("result")); }
  /// Winning level 34 reaches the quiz's first level. Returns once the queue has come to the quiz, or has ended.
  void WinTheLevelBefore() {
    User().Server().Set("currentLevel", 34);
    ReturnFromLevel();
    for (int i = 0; i < kMostPopups && !IsShowing("HallQuizStartWindow"); ++i) {
      Run("wait 1");
      // With no window open the queue is still between two popups, so another round is waited.
      if (!BaseWindow::topWindow || IsShowing("HallQuizStartWindow")) continue;
      const bool isGuide = BaseWindow::topWindow->TypeName() == "HallGuideWindow";
      BaseWindow::topWindow->Close();
      // A guide leaves the queue to the window of the button that it points at.
      if (isGuide) HallFacade::DoNextTask(true);
    }
  }
  /// Brings the option into sight and taps it.
  void TapOption(int index) {
    const Ref<RecyclingList> list = Driver::Find("options")->Get<RecyclingList>();
    // The list reuses its rows, so an option has to be scrolled into sight before its node can be
    // asked for and tapped.
    list->ScrollToRow(index, 0.5f);
    Run("wait 0.2");
    const std::optional<Vec2> point = Driver::PointToTap(list->RowNode(index));
    ASSERT_TRUE(point);
    Run(fmt::format("tap {} {}", point->x, point->y));
  }

  static constexpr int kMostPopups = 10;
};

TEST_F(QuizTest, WinningLevel34InvitesOnceAndFinishingPaysAndHidesTheButton) {
  Start(33);
  WinTheLevelBefore();
  DismissUntil("HallQuizStartWindow");
  int releases = 0;
  // The queue is emptied and given a single counting task, so the counter tells when the quiz lets
  // the queue go on: after the claim and not before.
  HallFacade::ClearTodoTask();
  HallFacade::AddTask({kNoOwner, [&releases] { ++releases; }});
  Run("tap continueBtn\nuntil HallQuizItem\nexpect-text number 1/4");
  // The first question takes a single choice, so the second tap moves the tick from item 0 to item
  // 1.
  Run("tap HallQuizItem[0]\ntap HallQuizItem[1]\ntap continueBtn\nexpect-text number 2/4");
  // Going on without a tick stays on page 2. This question takes several ticks, so items 0 and 3
  // are both sent.
  Run("tap continueBtn\nexpect-text number 2/4\ntap HallQuizItem[0]\ntap HallQuizItem[3]\ntap continueBtn");
  Run("tap HallQuizItem[2]\ntap continueBtn\nexpect-text number 4/4\ntap continueBtn\nuntil HallQuizFinish");
  EXPECT_EQ(releases, 0);
  const int coins = Coins();
  Run("tap claim\nwait 2");
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(Coins(), coins + 100);
  EXPECT_FALSE(IsShowing("quiz_btn"));
  // The fourth question is a text box left untouched, which is sent as an empty string.
  EXPECT_EQ(Sent().Dump(), R"({"1":[["One to four weeks"]],"2":[["Solving the levels","Playing with my team"]],)"
                           R"("3":[["A little hard"]],"4":[""]})");
  EXPECT_TRUE(Mine().GetBool("answered"));

  Revisit();
  EXPECT_EQ(Store::GetString("quiz"), "false");
  // The stored invitation is turned on again by hand, yet winning level 34 a second time does not
  // invite to a quiz that has been answered.
  Store::SetString("quiz", "true");
  WinTheLevelBefore();
  EXPECT_FALSE(IsShowing("HallQuizStartWindow"));
}

TEST_F(QuizTest, TheButtonShowsFromLevel35To100WhileInvited) {
  Start(40);
  // Levels 34 and 101 lie just outside the range, 35 and 100 on its two ends. An invitation stored
  // as a quoted "True" counts as well.
  const struct {
    int level;
    const char* invitation;
    bool shown;
  } cases[] = {
      {34, "true", false}, {35, "true", true}, {100, "\"True\"", true}, {101, "true", false}, {60, "false", false}};
  for (const auto& [level, invitation, shown] : cases) {
    User().Server().Set("currentLevel", level);
    Store::SetString("quiz", invitation);
    // The notice makes the hall look at the level and the invitation again without a new visit.
    SendNotification(NOTICE_ACTIVITY_INFO_CHANGE);
    EXPECT_EQ(Driver::TryFind("quiz_btn") != nullptr, shown) << level << " " << invitation;
  }
}

TEST_F(QuizTest, TicksOutOfSightAreKeptAndASingleChoiceHasOne) {
  // Replaces the first question by one that takes several ticks and has ten options, so that the
  // first and the last need scrolling.
  Server().config.Edit("quiz/questions").Set(0, Json::Parse(R"({"title": "Pick", "type": 3,
      "content": ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j"]})"));
  Start(40);
  Run("tap quiz_btn\ntap continueBtn\nuntil HallQuizItem");
  for (const int option : {0, 9}) TapOption(option);
  // Two more taps take the tick off option 0 and put it back. It is now the later tick, yet "a" is
  // sent before "j": the answer follows the order of the options, not of the taps.
  TapOption(0);
  TapOption(0);
  Run("tap continueBtn\ntap HallQuizItem[0]\ntap continueBtn");
  // The third question takes a single choice, so the tick on item 3 replaces the one on item 1.
  Run("tap HallQuizItem[1]\ntap HallQuizItem[3]\ntap continueBtn\ntap continueBtn\nuntil HallQuizFinish");
  EXPECT_EQ(Sent().Dump(), R"({"1":[["a","j"]],"2":[["Solving the levels"]],"3":[["Too hard"]],"4":[""]})");
}

TEST_F(QuizTest, AQuestionsTitleTakesItsRoomFromTheOptionsOrTheTextBox) {
  Start(40);
  Run("tap quiz_btn\ntap continueBtn\nuntil HallQuizItem");
  // Title and box share a fixed height: on an option page a title of 80 would leave 300 of the 380
  // to the list.
  const struct {
    const char* box;
    float room;
  } pages[] = {{"options", 380}, {"options", 380}, {"options", 380}, {"edit", 365}};
  for (const auto& [box, room] : pages) {
    const float title = Driver::Find("questionTitle")->Get<Text>()->PreferredHeight();
    EXPECT_GT(title, 0);
    EXPECT_FLOAT_EQ(Driver::Find(box)->Size().y + title, room) << TextOf("number");
    // A page of options needs a tick before it lets the player go on, while the text page may stay
    // empty.
    if (std::string_view(box) == "options") Run("tap HallQuizItem[0]");
    Run("tap continueBtn\nwait 0.2");
  }
}

TEST_F(QuizTest, AMissingListOrARefusedSubmitLeavesAWayOut) {
  Start(40);
  // The reply arrives without its list of questions, so the player gets a tip and the answer
  // window goes away.
  Server().faults.Add("tool_get_quiz", {.garble = [](const Json& result) { result.Remove("question_list"); }});
  Run("tap quiz_btn\ntap continueBtn\nuntil HallTipWindow\ngone HallQuizAnswerWindow");
  // Without questions there is nothing to page through, so the first tap on the button already
  // submits, and the result is an empty object.
  Server().config.Set("quiz/questions", Json::Array());
  Server().faults.Add("tool_submit_quiz", {.refuse = 400001});
  // The refused submit shows a tip and keeps the answer window open, so that another tap can reach
  // the finish.
  Run("tap quiz_btn\ntap continueBtn\nuntil HallTipWindow\nuntil HallQuizAnswerWindow 0\ntap continueBtn");
  Run("until HallQuizFinish");
  EXPECT_EQ(Sent().Dump(), "{}");
}

}  // namespace
}  // namespace tovik
