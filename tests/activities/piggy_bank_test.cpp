/*
 * Follows the piggy bank in the hall: coins from chests and matches go into it, it is offered for
 * sale at 300 coins and again at 500, and after the second sale or a week it starts over. The
 * tests compare the bank's record in the user's data with what the hall shows. Chests are stocked
 * with a fixed number of coins, so that the bank's content is known exactly.
 */
#include "engine/storage/store.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "player/chests/chest_helper.h"
#include "player/hall_facade/hall_facade.h"
#include "player/props/prop_helper.h"
#include "tests/support/spending_test.h"

namespace tovik {
namespace {

using enum KvConst::PROP_FROM;
using KvConst::PROP_ID::COIN;

constexpr int64_t kWeekMs = 7 * 24 * 3600 * 1000LL;

class PiggyBankTest : public SpendingTest {
 protected:
  static Json Piggy() { return User().data["piggyData"]; }

  /// Fills the star chest with that many coins.
  static void StockChest(int coins) {
    // A table with a single entry leaves nothing else to draw, so the chest gives exactly this
    // many coins.
    const Json table = Json::Array(
        {Json::Object({{"99999", Json::Array({Json::Object({{"id", 1}, {"count", coins}, {"weight", 1}})})}})});
    Store::SetString(ChestHelper::keyData, Json::Object({{"STAR_CHEST", table}}).Dump());
    User().Server()["hallBoxData"].Set("starCount", 20);
  }
  void ClaimChest() {
    Run("wait 1\ntap btnOpen\nuntil claimCommonBtn\nwait 0.4\ntap claimCommonBtn\ngone OpenChestWindow");
  }
  /// Opens a star chest of that many coins and claims it, by taps.
  void OpenChestOf(int coins) {
    StockChest(coins);
    PopupWindow("OpenChestWindow", STAR_CHEST);
    ClaimChest();
  }
  void Buy(std::string_view price) {
    // The price is read before the tap, while the bank's window is still showing its offer.
    EXPECT_EQ(TextOf("buyGoldBtn/buy/price"), price);
    Run("tap buyGoldBtn/buy\nuntil HallShopBuySuccess\nback\nwait 1");
  }
};

TEST_F(PiggyBankTest, ChestCoinsFillTheBankWhichSellsAtEachTierAndThenStartsAgain) {
  Start(7);
  EXPECT_FALSE(IsShowing("piggy_bank"));
  ReturnFromLevel();
  DismissPopups();
  Run("until piggy_bank\nexpect-text piggy_bank/gold 0");
  const int64_t started = Piggy().GetLong("lastRecoveryTime");

  OpenChestOf(300);
  Run("wait 4\nexpect-text piggy_bank/gold 300\nuntil teamchest");
  EXPECT_EQ(TextOf("HallPiggyBankWindow/title"), "Luck Piggy Bank");
  const int coins = Coins();
  Buy("0.99<size=45>USD</size>");
  // The sale pays out 300 coins but leaves them counted in the bank, so 200 more bring it to the
  // second tier at 500.
  EXPECT_EQ(Coins(), coins + 300);
  Run("until Piggy\nexpect-text piggy_bank/gold 300");

  OpenChestOf(200);
  Run("wait 4");
  EXPECT_EQ(TextOf("HallPiggyBankWindow/title"), "Big Piggy Bank");
  Run("wait 1");
  Buy("1.99<size=45>USD</size>");
  // The second tier is the last one, so its sale empties the bank and begins a new cycle.
  Run("expect-text piggy_bank/gold 0");
  EXPECT_EQ(Piggy().GetInt("receive_times"), 2);
  EXPECT_GE(Piggy().GetLong("lastRecoveryTime"), started);
  EXPECT_EQ(Piggy().GetInt("buyTimes"), 2);
  // The new week has already run for a few moments, so the label is just below seven full days.
  EXPECT_EQ(TextOf("piggy_bank/countDown/label"), "6d 23h");
}

TEST_F(PiggyBankTest, TheBankThatAQueuedChestFillsHasItsTurnBeforeTheNextPopup) {
  Start(7);
  ReturnFromLevel();
  DismissPopups();
  Run("until piggy_bank");
  // The chest holds enough to fill the bank while the settings window is still waiting in the
  // queue behind it.
  StockChest(600);
  HallFacade::AddTask({kNoOwner, [] { PopupWindow("OpenChestWindow", STAR_CHEST); }});
  HallFacade::AddTask({kNoOwner, [] { PopupWindow("HallSettingsWindow"); }});
  HallFacade::DoNextTask(false);
  ClaimChest();
  // The extra three seconds give the queue time to move on wrongly; the settings may open only
  // after the bank has been closed.
  Run("until HallPiggyBankWindow\nwait 3");
  EXPECT_FALSE(IsShowing("HallSettingsWindow"));
  Run("tap HallPiggyBankWindow/closeButton\nuntil HallSettingsWindow");
  EXPECT_FALSE(IsShowing("HallPiggyBankWindow"));
}

TEST_F(PiggyBankTest, OnlyTheFirstCoinsOfAQualifyingSourceGoInAndOnlyWhileItIsNotFull) {
  Start(10);
  // The grants of one case are made without running the loop between them, so 30 and 50 bank just
  // the first 30. Quiz coins, coins without a source and a loss of coins bank nothing.
  const struct {
    std::vector<PropInfo> grants;
    int banked;
  } cases[] = {{{{COIN, 40, STAR_CHEST}}, 40},
               {{{COIN, 40, QUIZ}}, 0},
               {{{COIN, 40, None}}, 0},
               {{{COIN, 30, TEAM_MATCH}, {COIN, 50, STAR_CHEST}}, 30},
               {{{COIN, -5, DAILY_REWARD}}, 0}};
  for (const auto& [grants, banked] : cases) {
    // The bank keeps what earlier cases put in, so the difference is compared and not the total.
    const int before = Piggy().GetInt("coin");
    for (const PropInfo& grant : grants) PropHelper::ChangePropCount(grant);
    Run("wait 0.1");
    EXPECT_EQ(Piggy().GetInt("coin") - before, banked) << PropHelper::SourceName(grants[0].from);
  }
  // 290 and 20 make 310: the bank is not cut back to 300, but once it is full it takes none of the
  // next 20.
  Piggy().Set("coin", 290);
  PropHelper::ChangePropCount(COIN, 20, TEAM_MATCH);
  Run("wait 0.1\nuntil teamchest\nuntil redNotification\ngone HallPiggyBankWindow 0.5");
  PropHelper::ChangePropCount(COIN, 20, STAR_CHEST);
  Run("wait 0.1");
  EXPECT_EQ(Piggy().GetInt("coin"), 310);

  // A bank filled by a match waits for the next start-up of the hall.
  Revisit();
  EXPECT_EQ(DismissPopups().front(), "HallPiggyBankWindow");
  Revisit();
  // The bank presents itself once, so the second start-up no longer brings it up.
  EXPECT_TRUE(std::ranges::count(DismissPopups(), "HallPiggyBankWindow") == 0);
}

TEST_F(PiggyBankTest, CyclesEndInTimeAndAreCountedOnceBeforeTheStartLevel) {
  Server().config.Edit("rules/piggy_bank")["piggy_bank"].Set("limit_count", 1);
  Start(5);
  for (int visit = 0; visit < 3; ++visit) Revisit();
  // Three visits within the same cycle count it once, even while the player is still below the
  // level at which the bank appears.
  EXPECT_EQ(Piggy().GetInt("receive_times"), 1);
  User().Server().Set("currentLevel", 8);
  Revisit();
  Run("until piggy_bank");

  // Gives the old cycle coins, a purchase and a pending opening, so that the reset a week later
  // can be seen on each of them.
  Piggy().Set("coin", 320).Set("buyState", true).Set("autoOpen", true);
  // The clock command takes seconds, which makes the week 604800.
  Run(fmt::format("clock +{}", kWeekMs / 1000));
  Revisit();
  EXPECT_FALSE(IsShowing("piggy_bank"));
  EXPECT_FALSE(Piggy().GetBool("buyState"));
  EXPECT_FALSE(Piggy().GetBool("autoOpen"));
  EXPECT_EQ(Piggy().GetInt("coin"), 0);
}

}  // namespace
}  // namespace tovik
