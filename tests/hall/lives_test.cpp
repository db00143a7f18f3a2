/*
 * Covers running out of lives and being given new ones: the refill for coins, the rewarded video,
 * lives that return with time, and gifts in the inbox. LivesTest sets the number of lives and
 * opens HallOutOfLivesWindow; the tests then tap its buttons and compare lives, coins and the
 * outcomes string. Gifts are written straight into the user's LiveList, so a view that is already
 * open has to be told by NOTICE_GIFT_LIFE_CHANGE.
 */
#include "ads/config/ads_config_model.h"
#include "framework/constants/codes.h"
#include "framework/constants/notices/player.h"
#include "hall/lives/hall_lives_view.h"
#include "player/words/word.h"
#include "tests/support/spending_test.h"

namespace tovik {
namespace {

class LivesTest : public SpendingTest {
 protected:
  // The lives are set before the window opens, so it starts from that number.
  void Open(int lives) {
    SetLives(lives);
    PopupWindow("HallOutOfLivesWindow", Recorder());
  }

  // Gifts are appended, so the first name given is the oldest gift and sits at index 0.
  static void Gift(std::initializer_list<const char*> givers) {
    for (const char* name : givers) {
      User().LiveList().Add(Json::Object({{"type", "help"}, {"from_user_info", Json::Object({{"name", name}})}}));
    }
  }
};

TEST_F(LivesTest, ARefillCostsAHundredCoinsUnlessTheLivesAreFull) {
  Start(21);
  SetCoins(100);
  Open(10);
  driver.Run("tap refillBtn");
  EXPECT_EQ(Coins(), 100);

  Open(0);
  driver.Run("tap refillBtn\ngone HallOutOfLivesWindow 0");
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Lives(), 10);
  // One letter for two openings: the tap with 10 lives, which cost nothing, reported nothing
  // either.
  EXPECT_EQ(outcomes, "S");
}

TEST_F(LivesTest, TheLivesOfAVideoCannotBeWalkedOutOnAndAreReportedOnce) {
  Start(21);
  EnterLevel();
  // The video is set to give 2 lives, which is the count expected at the end.
  GetModel<AdsConfigModel>().GetValue("mainADRewardConfig", "MainLivesWindow", "default", 0).Set("count", 2);
  Open(0);
  // Once the heart shows, neither back nor the refill button may act: the outcome stays empty
  // until the window goes by itself, and the 500 coins are not charged.
  driver.Run("tap mainAdObj1\nuntil HallOutOfLivesWindow/propHeart\nback\ntap refillBtn");
  EXPECT_EQ(outcomes, "");
  driver.Run("gone HallOutOfLivesWindow\nwait 2");
  EXPECT_EQ(Lives(), 2);
  EXPECT_EQ(Coins(), 500);
  EXPECT_EQ(outcomes, "S");
}

TEST_F(LivesTest, AVideoLeavesTheTitleAndTakesItsButtonOnlyFromAPlayerWithMoreThanThreeLives) {
  Start(21);
  AdsConfigModel& ads = GetModel<AdsConfigModel>();
  const std::string placement = AdsConfigModel::Resolve("MainLivesWindow");
  // The day's last video leaves the button, as the day's count is looked at before that video counts.
  const struct {
    int lives, cap, watched;
    bool staysOffered;
  } cases[] = {{0, 2, 1, true}, {3, 10, 0, true}, {4, 10, 0, false}};
  // In the first case the video is the second of two, yet the button stays. The other two differ
  // only in lives: at 3 the button stays, at 4 it goes.
  for (const auto& [lives, cap, watched, staysOffered] : cases) {
    SCOPED_TRACE(testing::Message() << lives << " lives, " << watched << " of " << cap);
    // The cap and the day's count are written before Open, so the window already finds them when
    // it appears.
    ads.GetValue("displayConfig", "maxAdsTimes").Set(placement, cap);
    ads.data.Ensure("hasPlayTimes").Set(placement, watched);
    Open(lives);
    driver.Run("tap mainAdObj1\nwait 3");
    EXPECT_EQ(IsShowing("mainAdObj1"), staysOffered);
    EXPECT_EQ(ads.PlayTimes(placement), watched + 1);
    // The title goes by the lives at opening: a player who came with none still reads
    // OutLives_title after the video.
    EXPECT_EQ(TextOf("HallOutOfLivesWindow/ribbon/title"),
              Word::GetWord(lives == 0 ? "OutLives_title" : "OutLives_title1"));
    driver.Run("tap HallOutOfLivesWindow/closeButton\ngone HallOutOfLivesWindow");
  }
}

TEST_F(LivesTest, InALevelTheOldestGiftIsUsedAndALifeComesBackByItself) {
  Start(21);
  EnterLevel();
  Gift({"Ann", "Bob"});
  Open(0);
  // Half an hour brings one life, which the label shows; the free life then makes it two. Ann's
  // gift was used, so Bob's has moved to index 0.
  driver.Run("clock +1800\nwait 2\nexpect-text heartLabel 1\ntap freeLivesobj_hascoin");
  EXPECT_EQ(Lives(), 2);
  EXPECT_EQ(User().LiveList().GetString(0, "from_user_info", "name"), "Bob");
  EXPECT_EQ(outcomes, "S");
}

TEST_F(LivesTest, TheInboxGivesTheTappedLifeUntilTheLivesAreFull) {
  Start(21);
  Gift({"Ann", "Bob", "Cy"});
  Open(9);
  // Cell 1 is Bob's gift, and it fills the lives from 9 to 10. The next tap, on Ann's, is refused
  // with a tip, and her gift must stay in the list.
  driver.Run(
      "tap freeLivesobj_hascoin\ntap HallLivesCell[1]/collect\nwait 0.3\nexpect-text totalLivesText Lives in your "
      "inbox: 2");
  driver.Run("tap HallLivesCell[0]/collect\nexpect-text HallTipWindow Your lives are already full!");
  EXPECT_EQ(Lives(), 10);
  EXPECT_EQ(User().LiveList().GetString(0, "from_user_info", "name"), "Ann");
  EXPECT_EQ(User().LiveList().GetString(1, "from_user_info", "name"), "Cy");

  driver.Run("tap ask");
  EXPECT_EQ(Hall().PagetView->CurrentPage(), static_cast<int>(KvConst::PageType::team));
}

TEST_F(LivesTest, ARowNamesTheGiverOfExactlyItsKindOfGift) {
  Start(21);
  const struct {
    const char* type;
    const char* giver;
  } cases[] = {{"DAILY_REWARD", "Lives_bar_title2"},
               {"STAR_CHEST", "Lives_bar_title"},
               {"Month_chest2", "SQ30day_title"},
               {"Month_chest4", "Hb_lives"},
               {"month_chest1", "Hb_lives"}};
  // The type is matched exactly: Month_chest2 has a title of its own, while Month_chest4 and the
  // lower-case month_chest1 both fall back to Hb_lives.
  for (const auto& [type, giver] : cases) {
    User().LiveList().Add(Json::Object({{"type", type}, {"from_user_info", type}}));
  }
  SetLives(9);
  PopupWindow("HallLivesWindow", std::string(KvConst::LiveWindowFrom::AddLiveWindow));
  // Rows are expected in the order in which the gifts were added, so case i is read from cell i.
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].type);
    driver.Run(fmt::format("expect-text HallLivesCell[{}]/title {}\nexpect-text HallLivesCell[{}]/detail {}", i,
                           Word::GetWord(cases[i].giver), i, Word::GetWord("Lives_bar_stn2")));
  }
}

TEST_F(LivesTest, ThePageAsksAPlayerWithoutGiftsToJoinATeamAndListsTheGiftsOfOthers) {
  Start(21);
  SetLives(9);
  ViewComponent::LoadPrefab("", "page_lives", {}, ViewHelper::UICanvas)->Get<HallLivesView>()->Init();
  driver.Run("expect-text mainLabel Join a team, and its members can send you lives!");

  Gift({"Ann"});
  // Gift changed the list behind the view's back; the notice makes it show the new row.
  SendNotification(NOTICE_GIFT_LIFE_CHANGE);
  // Collecting the last gift empties the list, and as the player has no team the invitation to
  // join one returns.
  driver.Run(
      "gone joinTeamLayer 0\nexpect-text HallLivesCell/title Ann\ntap HallLivesCell/collect\nuntil joinTeamLayer 0");
  EXPECT_EQ(Lives(), 10);
  EXPECT_EQ(User().LiveList().Size(), 0);

  // With a team and no gifts, the view must show noLivesLayer in place of joinTeamLayer, and its
  // ask button leads to the team page.
  User().Game().Set("team", Json::Object({{"id", 7}}));
  SendNotification(NOTICE_GIFT_LIFE_CHANGE);
  driver.Run("until noLivesLayer 0\ngone joinTeamLayer 0\ntap noLivesLayer/ask");
  EXPECT_EQ(Hall().PagetView->CurrentPage(), static_cast<int>(KvConst::PageType::team));
}

}  // namespace
}  // namespace tovik
