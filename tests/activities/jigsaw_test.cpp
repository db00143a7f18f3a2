/*
 * Takes the jigsaw event through the hall by taps: brushes won in levels or taken as a daily gift
 * pay for pieces at 20 each, nine pieces unlock the chapter's picture, and a cycle ends at its
 * time. The tests first let the hall begin a cycle, then overwrite the model's pieces, brushes or
 * end time, and check what the windows, the model, the user's data and the analytics say
 * afterwards.
 */
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "framework/framework.h"
#include "platform/analytics_sink.h"
#include "platform/native_script.h"
#include "player/jigsaw/jigsaw_model.h"
#include "player/words/word.h"
#include "tests/activities/one_tap_level.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

constexpr int64_t kDayMs = 86400000;
constexpr int kRevealEvent = 202491116, kRewardEvent = 202491120;

JigsawModel& Jigsaw() { return JigsawModel::Instance(); }

class JigsawJourney : public HallTest {
 protected:
  static Json Config() { return Server().config.Edit("setup/jigsaw_config"); }

  /// The cycle has begun at the first visit; from here on the pieces are as given.
  void StartWith(int pieces, int brushes, int level = 20) {
    Start(level);
    ASSERT_TRUE(IsShowing("jigsaw_btn"));
    Json state = Json::Array();
    // Pieces are filled from the front: 7 gives seven ones and then two zeros.
    for (int i = 0; i < JigsawModel::kPieces; ++i) state.Add(i < pieces ? 1 : 0);
    Jigsaw().SetPuzzleState(state);
    Jigsaw().SetPuzzleCount(pieces);
    Jigsaw().SetBrushCount(brushes);
    // The last count is kept level with the current one, so that a later fly-in shows just what
    // was won since then.
    Jigsaw().SetBrushCountLast(brushes);
    // Marks the introduction as seen, so that no guide comes between the tests and the button that
    // they tap.
    Jigsaw().SetHasGuide(true);
    // The chapter's count is stored apart from the model's, so both are set to the same number.
    User().Server()["chapterData"]["Summer Beach"].Set("bar_count", std::to_string(pieces));
  }
  static int Shown(std::string_view window) {
    const std::vector<Ref<Node>> pieces = Driver::Find(window)->FindDeep("puzzles")->Children();
    return static_cast<int>(std::ranges::count_if(pieces, [](Ref<Node> piece) { return piece->IsActiveSelf(); }));
  }
};

TEST_F(JigsawJourney, AWinThatFillsThePieceFliesItsBrushesInAndOpensThePieceReward) {
  // Fifteen brushes and five for winning at the first try make exactly the 20 that a piece takes.
  Config().Set("first_try_count", 5);
  StartWith(7, 15);
  WinALevel(driver);
  DismissUntil("collectNode");
  Run("expect-text collect_text +5\ngone collectNode 3\nuntil redPoint");
  EXPECT_EQ(Jigsaw().BrushCountLast(), 20);

  DismissUntil("JigsawPuzzleWindow");
  Run("until JigsawRewardWindow 3\nexpect-text progressBar/label 20 / 20");
  EXPECT_EQ(Driver::Find("propList")->ChildCount(), 4) << "three boosters and the hidden pattern";
  Run("tap JigsawRewardWindow/collect\nuntil swallowMask 0.1\nwait 1.5");
  EXPECT_TRUE(IsShowing("swallowMask")) << "the piece is still flying";
  Run("gone swallowMask 0.2");
  EXPECT_EQ(Shown("JigsawPuzzleWindow"), 8);
  // The new piece has to reach both the model and the chapter's own count, and its 20 brushes are
  // spent.
  EXPECT_EQ(Jigsaw().PuzzleCount(), 8);
  EXPECT_EQ(Jigsaw().BrushCount(), 0);
  EXPECT_EQ(User().GetInt("server", "chapterData", "Summer Beach", "bar_count"), 8);
  EXPECT_EQ(AnalyticsSink::Find(kRevealEvent).back()["param_0"].AsString(), "8");

  // Counting starts after the reward has been collected, so the one release comes from closing the
  // puzzle window, which lets the waiting popups go on.
  const auto releases = CountReleases();
  Run("tap JigsawPuzzleWindow/closeButton\ngone JigsawPuzzleWindow");
  EXPECT_EQ(*releases, 1);
}

TEST_F(JigsawJourney, TheButtonIsIntroducedAndItsWindowHoldsThePopupsUntilItCloses) {
  StartWith(0, 0);
  // StartWith has marked the introduction as seen; that is undone before the win, so that the
  // return to the hall brings up the guide.
  Jigsaw().SetHasGuide(false);
  WinALevel(driver);
  DismissUntil("the jigsaw's guide",
               [] { return IsShowing("guideText") && TextOf("guideText") == Word::GetWord("Jigsaw_guide1"); });
  Run("tap jigsaw_btn\nuntil JigsawPuzzleWindow\nuntil HallGuideWindow");
  EXPECT_EQ(TextOf("HallGuideWindow/guideText"), Word::GetWord("jigsaw_guide2"));
  Run("tap maskBtn\ngone HallGuideWindow\ntap JigsawPuzzleWindow/closeButton\ngone JigsawPuzzleWindow");
  EXPECT_TRUE(Jigsaw().HasGuide());
  DismissPopups();
}

TEST_F(JigsawJourney, LeavingThePuzzleForALevelHoldsThePopups) {
  StartWith(0, 0);
  Run("tap jigsaw_btn\nuntil JigsawPuzzleWindow");
  const auto releases = CountReleases();
  Run("tap passLevelObjGreen\nuntil HallGameTipWindow\ngone JigsawPuzzleWindow");
  // The puzzle window closes here because a level is about to start, so the popup queue must not
  // move on and cover the tip window.
  EXPECT_EQ(*releases, 0);
}

// The taps that take the gift from the offer window, and the brushes that they must give: 5 for a
// plain claim, 5 times 3 for one with a video.
struct Gift {
  const char* name;
  const char* taps;
  int brushes;
};

class JigsawGiftJourney : public JigsawJourney, public testing::WithParamInterface<Gift> {};

TEST_P(JigsawGiftJourney, TheDailyGiftIsTakenOnceADay) {
  Config().Set("brush_add_daily", 5).Set("brush_daily_multiple", 3);
  NativeScript::Set("all", "accept");
  StartWith(7, 0);
  Run("tap jigsaw_btn\ntap dailyCollectObj\nuntil JigsawSurpriseAdWindow\nexpect-text adBtn/label 3");
  Run(GetParam().taps);
  Run("until JigsawPuzzleWindow\nwait 1.2");
  EXPECT_EQ(TextOf("progressBar/label"), fmt::format("{} / 20", GetParam().brushes));
  EXPECT_FALSE(IsShowing("dailyCollectObj"));
  Run("tap JigsawPuzzleWindow/closeButton\ngone JigsawPuzzleWindow");
  Revisit();
  DismissPopups();
  Run("tap jigsaw_btn\nuntil JigsawPuzzleWindow");
  EXPECT_FALSE(IsShowing("dailyCollectObj")) << "the same day";

  Run("tap JigsawPuzzleWindow/closeButton\ngone JigsawPuzzleWindow");
  Clock::SetWallMs(Clock::WallMs() + kDayMs);
  Revisit();
  DismissPopups();
  Run("tap jigsaw_btn\nuntil dailyCollectObj");
  // The next day's gift is on offer but not yet taken, so the count is still that of the first
  // one.
  EXPECT_EQ(Jigsaw().BrushCount(), GetParam().brushes);
}

INSTANTIATE_TEST_SUITE_P(, JigsawGiftJourney,
                         testing::Values(Gift{"Plain", "tap claim", 5}, Gift{"WithAVideo", "tap adBtn", 15}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(JigsawJourney, TheNinthPieceUnlocksTheChapterWhateverBrushesAreLeft) {
  // The ninth piece takes 20 of the 45 brushes. The 25 left over would pay for another piece, but
  // they must not keep the event open.
  StartWith(8, 45);
  Run("tap settings\ntap photos\nuntil ChapterActiveWindow\nexpect-text slider_num 8/9");
  EXPECT_TRUE(Driver::Find("top_image")->Get<Image>()->IsGrey());
  Run("tap center_image\nuntil JigsawPuzzleWindow\ngone ChapterWindow");
  Run("tap CollectBrushImageToFinish\ntap JigsawRewardWindow/collect\nuntil CompleteObj");
  EXPECT_EQ(Shown("JigsawPuzzleWindow"), 9);
  Run("until rewardPuzzleObj 1.1");
  Run("tap JigsawRewardWindow/collect\nuntil UnlockAniWindow\nexpect-text textTitle Summer Beach\nwait 1");
  EXPECT_TRUE(Jigsaw().IsFinish());
  EXPECT_FALSE(IsShowing("jigsaw_btn"));
  EXPECT_EQ(AnalyticsSink::Find(kRewardEvent).back()["param_0"].AsString(), "reward_puzzle");

  Run("tap ButtonShowAni\nuntil ChapterActiveWindow\nexpect-text slider_num 9/9");
  EXPECT_FALSE(Driver::Find("top_image")->Get<Image>()->IsGrey());
  Run("tap center_image\nwait 0.5");
  EXPECT_FALSE(IsShowing("JigsawPuzzleWindow")) << "an unlocked picture is only looked at";
  const auto releases = CountReleases();
  Run("tap ChapterWindow/closeButton\ngone ChapterWindow");
  EXPECT_EQ(*releases, 1);
  DismissPopups();
}

// A state in which the player can be when the cycle's time runs out, and what the hall must then
// do with the button and the stored end time.
struct CycleEnd {
  const char* name;
  int brushes;
  bool isFinish;
  bool keepsButton;
  /// The cycle's end is let go once it has passed, unless the picture was already collected.
  bool clearsEnd;
};

class JigsawCycleTest : public JigsawJourney, public testing::WithParamInterface<CycleEnd> {};

TEST_P(JigsawCycleTest, ACycleEndsAtItsTimeAndTheNextSerialStartsAnother) {
  StartWith(7, GetParam().brushes);
  Jigsaw().SetIsFinish(GetParam().isFinish);
  // One millisecond in the past, so the cycle is already over when the hall is next visited.
  const int64_t end = Clock::WallMs() - 1;
  Jigsaw().SetEndTime(end);
  Revisit();
  DismissPopups();
  // A full piece can still be collected after the end, so the button stays for it. With 19
  // brushes, one short, or with the picture finished, there is nothing left to collect and the
  // button goes.
  EXPECT_EQ(IsShowing("jigsaw_btn"), GetParam().keepsButton);
  EXPECT_EQ(Jigsaw().EndTime(), GetParam().clearsEnd ? 0 : end);

  // As the server's setup would.
  Jigsaw().SetServerData(Json::Object({{"sn", "Autumn Park"}, {"end_time", 0}}));
  Revisit();
  DismissPopups();
  EXPECT_TRUE(IsShowing("jigsaw_btn"));
  EXPECT_EQ(Jigsaw().CurrentSn(), "Autumn Park");
  EXPECT_EQ(Jigsaw().PuzzleCount(), 0);
  // The server gave 0 as the end time, so the end is worked out from the start and the number of
  // days that the event stays.
  EXPECT_EQ(Jigsaw().EndTime(), Jigsaw().StartTime() + Jigsaw().StayTime() * kDayMs);
}

INSTANTIATE_TEST_SUITE_P(, JigsawCycleTest,
                         testing::Values(CycleEnd{"ShortOfAPiece", 19, false, false, true},
                                         CycleEnd{"WithAFullPiece", 20, false, true, true},
                                         CycleEnd{"AfterThePicture", 0, true, false, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(JigsawJourney, AnExpiredCycleEndsOnceItsFullPieceIsCollected) {
  StartWith(7, 20);
  Jigsaw().SetEndTime(Clock::WallMs() - 1);
  Revisit();
  DismissPopups();
  EXPECT_TRUE(IsShowing("jigsaw_btn/redPoint"));
  Run("tap jigsaw_btn\nuntil JigsawPuzzleWindow\ntap CollectBrushImageToFinish\ntap JigsawRewardWindow/collect");
  Run("gone swallowMask 3\ntap JigsawPuzzleWindow/closeButton\ngone JigsawPuzzleWindow");
  Revisit();
  DismissPopups();
  // The picture has just 8 of its 9 pieces, yet the cycle counts as finished, since its time is
  // over and the last full piece has been collected.
  EXPECT_TRUE(Jigsaw().IsFinish());
  EXPECT_FALSE(IsShowing("jigsaw_btn"));
}

TEST_F(JigsawJourney, ARevealedPictureAloneDoesNotLightTheRedPoint) {
  // Nine pieces are in place but there are no brushes and the cycle is not marked as finished, so
  // the button stays without anything to call attention to.
  StartWith(9, 0);
  Revisit();
  DismissPopups();
  EXPECT_TRUE(IsShowing("jigsaw_btn"));
  EXPECT_FALSE(IsShowing("jigsaw_btn/redPoint"));
}

}  // namespace
}  // namespace tovik
