/*
 * Drives the windows from which a level is begun, in the hall, for an activity's side level and
 * after a failed try, and checks what a start costs and which boosters it takes along. A test
 * first sets the player's level, stock, coins or lives, then taps toggles and buttons through the
 * driver. The outcome is read either from the toggles, as a string of three digits, or from the
 * enterData of the loaded scene.
 */
#include "engine/ui/toggle.h"
#include "framework/constants/prop_codes.h"
#include "level_screens/facade/game_facade.h"
#include "level_screens/level_scene/game_level_scene.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/layers/ab_strategy_model.h"
#include "tests/support/spending_test.h"

namespace tovik {
namespace {

using namespace KvConst::PROP_ID;

class LevelStartTest : public SpendingTest {
 protected:
  /// The three toggles, as in "101".
  static std::string Selection() {
    // The digits follow the toggles' positions, so a lone second booster reads "010". The path
    // names no window, which lets the hall's window and the failed window share this helper.
    std::string selection;
    for (int i = 0; i < 3; ++i)
      selection += Driver::Find(fmt::format("selectboosters/booster[{}]", i))->Get<Toggle>()->IsOn() ? '1' : '0';
    return selection;
  }

  /// The activity's fifth day is today.
  void OpenSideLevel(int day) {
    // The braces make the product 64 bits wide: 612 hours times 3,600,000 is 2,203,200,000
    // milliseconds, more than a 32-bit int can hold.
    User().Server()["monthActivity"].Set("endTime",
                                         GlobalFunc::CurrentTimeMillis() + int64_t{25 * 24 + 12} * 3'600'000);
    // Day 5 gives today's index, and day 4 gives yesterday's.
    MonthActivityHelper::SetInSideLevel(true, MonthActivityHelper::GetTodayIndex() - 5 + day);
    PopupWindow("HallGameTipWindow");
    driver.Run("wait 0.1");
  }
};

TEST_F(LevelStartTest, PlayTakesALifeAndCarriesTheChosenBoosters) {
  Start(21);
  // Booster 1 is tapped twice and so ends up off. The list then holds ROCKET before DISCO,
  // although DISCO was tapped first: it follows the toggles' order, not that of the taps.
  driver.Run("tap levelBtn\ntap booster[2]\ntap booster[1]\ntap booster[0]\ntap booster[1]\ntap commonBtn");
  EXPECT_EQ(Lives(), 9);
  EXPECT_NEAR(HeartHelper::GetNextRecoverTimeStamp() - GlobalFunc::CurrentTimeMillis(), 30 * 60'000, 1000);
  driver.Until("GameLevelScene");
  EXPECT_EQ(GameFacade::InstanceScene->enterData.listSelectBooster, (std::vector{ROCKET, DISCO}));
}

TEST_F(LevelStartTest, BoostersAreLockedUntilTheirLevel) {
  Start(6);
  driver.Run("tap levelBtn\ntap booster[0]\nexpect-text unlockLevel Level 7");
  EXPECT_EQ(Selection(), "000");
}

TEST_F(LevelStartTest, AMissingBoosterIsSoldAndComesBackSelected) {
  Start(21);
  driver.Run("tap levelBtn");
  const struct {
    int propId, price;
    const char *cancelled, *bought;
  } rows[] = {{ROCKET, 100, "000", "100"}, {BOMB, 150, "100", "110"}, {DISCO, 200, "110", "111"}};
  // The rows build on each other in one window: backing out of the bomb's purchase leaves "100"
  // from the row before, and buying it gives "110".
  for (const auto& row : rows) {
    // Turns a prop id into its toggle's position. ROCKET gives 1 - 1 = 0, so the other ids have to
    // be whole multiples of ROCKET, in the toggles' order.
    const std::string toggle = fmt::format("booster[{}]", row.propId / ROCKET - 1);
    SetStock(row.propId, 0);
    // The purse holds exactly the price, so a purchase must leave 0.
    SetCoins(row.price);
    driver.Run("tap " + toggle + "\nuntil HallBuyPropWindow\nback\nuntil HallGameTipWindow");
    EXPECT_EQ(Selection(), row.cancelled);
    driver.Run("tap " + toggle + "\ntap HallBuyPropWindow/buy\nuntil HallGameTipWindow");
    EXPECT_EQ(Selection(), row.bought);
    EXPECT_EQ(Stock(row.propId), 3);
    EXPECT_EQ(Coins(), 0);
  }
}

TEST_F(LevelStartTest, ATimedBoosterServesUntilItRunsOut) {
  Start(21);
  SetStock(BOMB, 0);
  PropHelper::ChangePropCount(BOMB_FREE, 2, {}, 60);
  driver.Run("wait 3\ntap levelBtn\nexpect-text booster[1]/freeCount 2\ntap booster[1]");
  EXPECT_EQ(Selection(), "010");
  // The first tap takes the timed bomb off again. Once its 60 seconds are over the ordinary stock
  // of 0 shows as "+", and a tap leads to the shop instead of selecting.
  driver.Run(
      "tap booster[1]\nclock +60\nwait 2\nexpect-text booster[1]/count +\ntap booster[1]\nuntil HallBuyPropWindow");
}

TEST_F(LevelStartTest, WithoutALifeItComesBackWithTheSameSelection) {
  Start(21);
  SetLives(0);
  driver.Run("tap levelBtn\ntap booster[1]\ntap commonBtn\ntap HallOutOfLivesWindow/closeButton");
  EXPECT_EQ(Selection(), "010");
  EXPECT_FALSE(IsShowing("mainAdBtn"));
}

TEST_F(LevelStartTest, APlentifulBoosterIsPreselectedFromTheSecondTry) {
  Start(21);
  ABStrategyModel::Instance().Data().Set("Boosterguide", 1).Set("Boostercount", 5);
  // The stock just equals Boostercount, which shows that the limit itself is enough.
  SetStock(BOMB, 5);
  for (const auto& [tries, selection] : {std::pair(0, "000"), std::pair(1, "010")}) {
    User().Data()["difficultyData"].Set("playTimes", tries);
    driver.Run("tap levelBtn");
    EXPECT_EQ(Selection(), selection);
    // Closing the window makes the next pass open it anew, with the changed number of tries.
    driver.Run("back");
  }
}

TEST_F(LevelStartTest, AVideoAddsABoosterAndTheLevelStillCostsOneLife) {
  Start(21);
  driver.Run("tap levelBtn\ntap booster[1]\nnative ad cancel\ntap mainAdBtn\nwait 2\ngone ADRewardStartGameWindow 0");
  driver.Run("native ad accept\ntap mainAdBtn\ntap ADRewardStartGameWindow/playBtn\nuntil GameLevelScene");
  // The list holds just the bomb that was toggled by hand, also after the video.
  EXPECT_EQ(GameFacade::InstanceScene->enterData.listSelectBooster, std::vector{BOMB});
  EXPECT_EQ(Lives(), 9);
}

TEST_F(LevelStartTest, OnlyAPastDayOfTheActivityHasAPrice) {
  Start(21);
  OpenSideLevel(5);
  EXPECT_TRUE(IsShowing("commonBtn") && !IsShowing("coinBtn") && !IsShowing("adBtn"));
  OpenSideLevel(4);
  EXPECT_TRUE(!IsShowing("commonBtn") && IsShowing("coinBtn") && IsShowing("adBtn"));
  SetCoins(100);
  driver.Run("tap coinBtn\nuntil GameLevelScene");
  EXPECT_EQ(Coins(), 0);
  // The 100 coins pay for the past day in place of a life.
  EXPECT_EQ(Lives(), 10);
}

TEST_F(LevelStartTest, TheFailedWindowLeadsToAnotherTryOrToTheHall) {
  Start(21);
  EnterLevel();
  SetStock(ROCKET, 0);
  driver.Run(
      "popup GameFailedWindow\ntap selectboosters/booster[0]\ntap HallBuyPropWindow/buy\nuntil GameFailedWindow");
  // Unlike in the hall, a booster bought here comes back unselected and has to be tapped.
  EXPECT_EQ(Selection(), "000");
  driver.Run("tap selectboosters/booster[0]\ntap commonBtn\nwait 2\nsettle");
  EXPECT_EQ(GameFacade::InstanceScene->enterData.listSelectBooster, std::vector{ROCKET});
  // Entering the level took one life and the second try another: 10 - 2 = 8. Going back to the
  // hall below takes no third.
  EXPECT_EQ(Lives(), 8);

  driver.Run("popup GameFailedWindow\nback\nuntil levelBtn");
  EXPECT_EQ(User().currentLevel(), 21);
  EXPECT_EQ(Lives(), 8);
}

}  // namespace
}  // namespace tovik
