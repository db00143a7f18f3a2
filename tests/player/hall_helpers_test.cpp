/*
 * Tests the helpers around the hall: the queue of tasks and windows, the banner queue, the word
 * table, the address check, countdowns and the list that pins the player's own row. The queue
 * cases build their tasks with Note, which appends a name to one log, so the log shows which tasks
 * ran and in what order. A task may itself ask for the next one, open a window or throw, and the
 * queue must keep its order through all of that.
 */
#include "framework/constants/kv_const.h"
#include "framework/constants/notices/player.h"
#include "player/hall_facade/hall_facade.h"
#include "player/payout/payout.h"
#include "player/popup_queue/queued_window.h"
#include "player/popup_queue/top_tip_window_task_helper.h"
#include "player/widgets/count_down_timer.h"
#include "player/widgets/table_show_self_view.h"
#include "player/words/word.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

// Makes KeepQueue callable from a test, which can then hold the queue in the window's name.
class PrizeWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prize_window";
  using QueuedWindow::KeepQueue;
};
TOVIK_WINDOW(PrizeWindow);

class HallHelpers : public WindowTest {
 protected:
  // The name is logged before the extra action runs, so a task that throws still leaves its
  // letter. The callback holds the fixture's pointer without an owner and must not run after the
  // test has ended.
  Callback<> Note(
      std::string name, Action more = [] {}) {
    return {kNoOwner, [=, this] {
              log += name;
              more();
            }};
  }

  std::string log;
};

TEST_F(HallHelpers, TheQueueRunsOneTaskAtATimeAndStopsAtAnEmptyOne) {
  HallFacade::AddTask(Note("a", [] { HallFacade::DoNextTask(false); }));
  HallFacade::AddNoticeTask("NOBODY_LISTENS");
  HallFacade::AddTask(Note("b", [] { HallFacade::DoNextTask(true); }));
  // The call that b makes from inside itself meets this empty task and stops there, so c waits for
  // the next call from outside.
  HallFacade::AddTask(nullptr);
  HallFacade::AddTask(Note("c", [] { throw std::runtime_error("broken"); }));
  HallFacade::AddTask(Note("d"));
  // AddTask just queues; nothing has run before this call.
  HallFacade::DoNextTask(false);
  EXPECT_EQ(log, "a");
  HallFacade::DoNextTask(false);
  EXPECT_EQ(log, "ab") << "the empty task ends the call";
  HallFacade::DoNextTask(false);
  EXPECT_EQ(log, "abcd") << "a failed task is passed over";
  EXPECT_EQ(Errors::Take().size(), 1u);
}

TEST_F(HallHelpers, AFailedLastTaskHoldsTheQueueUntilAForcedCall) {
  // AddTodoTask starts its task at once when the queue is idle. This one fails with nothing behind
  // it, which leaves the queue busy, so b has to wait for the forced call.
  HallFacade::AddTodoTask(Note("a", [] { throw std::runtime_error("broken"); }));
  HallFacade::AddTodoTask({Note("b"), Note("-")});
  EXPECT_EQ(log, "a");
  HallFacade::DoNextTask(true);
  EXPECT_EQ(log, "ab");
  HallFacade::ClearTodoTask();
  HallFacade::AddTodoTask(Note("c", [] { throw std::runtime_error("broken"); }));
  // Clearing also frees the queue that the failed c left busy, so d starts at once.
  HallFacade::ClearTodoTask();
  HallFacade::AddTodoTask(Note("d"));
  EXPECT_EQ(log, "abcd");
  EXPECT_EQ(Errors::Take().size(), 2u);
}

TEST_F(HallHelpers, AWindowReleasesTheQueueOnceHoweverItIsClosed) {
  // Closing must not destroy the window, since the one reference taken below serves all three
  // popups.
  Template::Define("prize_window", R"(<PrizeWindow autoRelease="false"/>)");
  for (const char* name : {"a", "b", "c"}) HallFacade::AddTask(Note(name, [] { PopupWindow<PrizeWindow>(); }));
  HallFacade::AddTask(Note("d"));
  // Stays in the queue to the end: a window that released the queue twice would bring this name
  // into the log.
  HallFacade::AddTask(Note("too many"));
  HallFacade::DoNextTask(false);
  const auto window = GetWindow<PrizeWindow>();
  window->OnBackKey();
  EXPECT_EQ(log, "ab");

  // With this hold the close below no longer moves the queue. It goes on when the callback is
  // called, and the second call does nothing.
  const Callback<> coinsArrived = window->KeepQueue();
  window->Close();
  EXPECT_EQ(log, "ab");
  coinsArrived();
  coinsArrived();
  EXPECT_EQ(log, "abc");

  // The window opened by c lets d run on the first close; the second finds nothing left to
  // release.
  window->Close();
  window->Close();
  EXPECT_EQ(log, "abcd");
}

TEST_F(HallHelpers, AHeldQueueGoesOnOnlyWhenTheLastHoldEndsAndOnlyIfAsked) {
  for (const char* name : {"a", "b", "c"}) HallFacade::AddTask(Note(name));
  const Callback<bool> first = HallFacade::HoldQueue(), second = HallFacade::HoldQueue();
  // Asked for while two holds are open, so the request is remembered and met when the last of them
  // ends.
  HallFacade::DoNextTask(false);
  first(true);
  // Ending the same hold twice counts once. Otherwise this call would end the second hold too and
  // a would run early.
  first(true);
  EXPECT_EQ(log, "");
  second(true);
  EXPECT_EQ(log, "a");

  // Not asked while held: nothing runs at the end.
  HallFacade::HoldQueue()(true);
  EXPECT_EQ(log, "a");
  // Asked, but left to whoever comes next.
  const Callback<bool> purchase = HallFacade::HoldQueue();
  HallFacade::DoNextTask(true);
  purchase(false);
  EXPECT_EQ(log, "a");
  HallFacade::DoNextTask(true);
  EXPECT_EQ(log, "ab");

  // A clearing lets go of every hold, and one that ends later changes nothing.
  const Callback<bool> forgotten = HallFacade::HoldQueue();
  // Drops c, which does not appear in the log again, and ends the hold, so d starts as soon as it
  // is added.
  HallFacade::ClearTodoTask();
  HallFacade::AddTodoTask(Note("d"));
  forgotten(true);
  const Callback<bool> later = HallFacade::HoldQueue();
  HallFacade::AddTodoTask(Note("e"));
  EXPECT_EQ(log, "abd");
  later(true);
  EXPECT_EQ(log, "abde");
}

TEST_F(HallHelpers, BannersWaitForTheOneThatIsUp) {
  for (const char* name : {"a", "b", "dropped"}) TopTipWindowTaskHelper::AddTask(Note(name));
  EXPECT_EQ(log, "a");
  // The first banner went up at once and this brings up b. Clearing then drops the waiting one and
  // frees the place, so c shows without another call.
  TopTipWindowTaskHelper::DoNext(true);
  TopTipWindowTaskHelper::ClearAllTask();
  TopTipWindowTaskHelper::AddTask(Note("c"));
  EXPECT_EQ(log, "abc");
}

TEST(WordTest, EveryWordIsEmptyUntilTheTableIsLoaded) {
  // Before the table is loaded a lookup gives empty text and records nothing. Once it is loaded, a
  // missing word is an error, as a later test shows.
  EXPECT_EQ(Word::GetWord("Rocket"), "");
  EXPECT_THAT(Errors::All(), testing::IsEmpty());
  EXPECT_EQ(Word::data.Size(), 0);
  Word::Init();
  EXPECT_NE(Word::GetWord("Rocket"), "");
  EXPECT_EQ(Word::data.GetString("Tips_TT_50reward"), Word::GetWord("Tips_TT_50reward"));
}

TEST(PayoutTest, AnAddressEndsInTwoToFiveWordCharactersAndMayHaveBlanksAround) {
  using Payout::Joiners;
  // The last part of a domain may have two to five word characters, so abcde passes and abcdef
  // does not. Letters need not be Latin. A hyphen is accepted before the at sign but not after it,
  // and the two modes differ in joiners other than the plain underscore, such as U+203F.
  const struct {
    std::string address;
    bool withConnectors, withUnderscore;
  } cases[] = {
      {"fox@den.org", true, true},  {" fox@den.org\t", true, true},     {"fo-x.y_z@mail.den.org", true, true},
      {"fox@den.o", false, false},  {"fox@den.abcde", true, true},      {"fox@den.abcdef", false, false},
      {"fox@den", false, false},    {"fox@den-x.org", false, false},    {"fox@dén.орг", true, true},
      {"fox@de_n.org", true, true}, {"fox@de\u203Fn.org", true, false}, {"fo x@den.org", false, false},
  };
  for (const auto& [address, withConnectors, withUnderscore] : cases) {
    EXPECT_EQ(Payout::IsEmail(address, Joiners::Connectors), withConnectors) << address;
    EXPECT_EQ(Payout::IsEmail(address, Joiners::Underscore), withUnderscore) << address;
  }
}

TEST_F(HallHelpers, AMissingWordIsARecordedError) {
  EXPECT_EQ(Word::GetWord("no such word"), "");
  EXPECT_EQ(Errors::Take().size(), 1u);
  // Each prop name has to be in the table, or the prop would be shown without a name.
  for (const auto& [propId, name] : KvConst::PROP_NAME) EXPECT_TRUE(Word::Has(name)) << name;
}

TEST_F(HallHelpers, CountdownFormats) {
  using enum CountDownTimer::ShowFormat;
  // Minutes and hours do not wrap in the first two formats: 3725 seconds are 62:05. The dh_m
  // format rounds up to whole minutes, so 3481 seconds give 59m and 3570 give a full hour. The
  // days format rounds down, 41 hours being 1 day, and changes to hours, minutes and seconds below
  // one day.
  for (const auto& [format, seconds, text] : {std::tuple{ms, 3725, "62:05"},
                                              {hms, 93665, "26:01:05"},
                                              {dh_m, 90001, "01d 01h"},
                                              {dh_m, 3481, "00h 59m"},
                                              {dh_m, 3570, "01h 00m"},
                                              {days, 172800, "2 days"},
                                              {days, 147600, "1 day"},
                                              {days, 3661, "01:01:01"}}) {
    EXPECT_EQ(CountDownTimer::FormatTime(format, 2, seconds * 1000LL), text);
  }
}

TEST_F(HallHelpers, ACountdownTicksInRealTimeAndEndsOnce) {
  const NoticeCount ends(NOTICE_COUNT_DOWN_FINISH);
  const auto xml = R"(<Text name="clock" component="CountDownTimer" showFormat="ms" finishShowText="H_lives_full"/>)";
  Template::FromText(xml).Instantiate(canvas)->Get<CountDownTimer>()->SetEndTime(Clock::WallMs() + 3500);
  // Game time stands still, yet the clock has to follow real time: 3.5 seconds less 1.5 leave
  // 00:02.
  Clock::SetTimeScale(0);
  Loop::Run(1.5);
  EXPECT_EQ(TextOf("clock"), "00:02");
  // Runs well past the end, so a finish announced again on a later tick would show in the count.
  Loop::Run(5);
  EXPECT_EQ(TextOf("clock"), "Full");
  EXPECT_EQ(ends.count, 1);
}

TEST_F(HallHelpers, TheOwnRankIsPinnedUntilItIsInSight) {
  const auto xml =
      R"(<PinnedList size="500 500" spacing="10" selfBottomSpace="8"><Text size="500 90" scale="0.5"/></PinnedList>)";
  const auto list = Template::FromText(xml).Instantiate(canvas)->Get<TableShowSelfView>();
  list->SetFill(kNoOwner, [](Ref<Node> row, int index) { row->Get<Text>()->SetText(index + 1); });
  using enum TableShowSelfView::StateSelf;
  struct Case {
    int own, scrolledTo;
    TableShowSelfView::StateSelf state;
  };
  // Rows count from 0. Row 2 is in sight from the start and -1 means there is no own row, so
  // neither needs a copy. Row 29 stays pinned while the list stops at row 28 and is hidden once
  // row 30 is reached.
  for (const Case& test :
       {Case{2, 0, none}, {29, 0, show}, {29, 30, hide}, {29, 28, show}, {49, 49, hide}, {-1, 0, none}}) {
    list->Setup(50, test.own);
    list->ScrollToRow(test.scrolledTo, 1);
    Loop::Run(1);
    const bool pinned = test.state == show;
    // There may be no copy yet, so the pointer is tested before its state.
    EXPECT_EQ(list->SelfCell() && list->SelfCell()->IsActiveSelf(), pinned) << test.own << " " << test.scrolledTo;
    EXPECT_EQ(list->State(), test.state) << test.own << " " << test.scrolledTo;
    if (pinned) EXPECT_EQ(TextOf("item_Self29"), "30");
  }

  // The copy sits on the bottom edge at its own scale, and the rows give up half a row to it.
  list->Setup(50, 29);
  list->ScrollToRow(0);
  Loop::Run(1);
  const Ref<Node> self = list->SelfCell();
  EXPECT_EQ(self->Parent(), list->node);
  EXPECT_EQ(self->AnchorMin().y, 0);
  EXPECT_EQ(self->AnchorMax().y, 0);
  EXPECT_EQ(self->Pivot().y, 0);
  // With anchors and pivot on the bottom edge, the height is simply the selfBottomSpace of 8.
  EXPECT_EQ(self->AnchoredPosition(), Vec2(0, 8));
  EXPECT_EQ(self->Scale(), Vec3(1, 1, 1));
  // A row takes 90 plus 10 of spacing; half of that, 50, comes off the 500. The pivot at the top
  // makes the loss fall on the lower edge, where the copy sits.
  EXPECT_EQ(list->Viewport()->Size().y, 450);
  EXPECT_EQ(list->Viewport()->Pivot(), Vec2(0.5, 1));
  list->ScrollToRow(30, 1);
  Loop::Run(1);
  EXPECT_EQ(list->Viewport()->Size().y, 500);
}

}  // namespace
}  // namespace tovik
