#include "ads/vexra_controller.h"
#include "framework/constants/notices/board.h"
#include "framework/constants/notices/payments.h"
#include "framework/constants/notices/skill.h"
#include "level_screens/fail/fail_sequence.h"
#include "level_screens/level_scene/move_counter.h"
#include "platform/analytics_sink.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/layers/ab_strategy_model.h"
#include "player/lucky_spin/lucky_spin_moves_model.h"
#include "rules/board/fall_manager.h"
#include "rules/goals/collect_animation.h"
#include "rules/resources/resource_manager.h"
#include "tests/level_screens/ending_test.h"

namespace tovik {
namespace {

constexpr int kDifficultyExit = 202492026;

class Fail : public EndingTest {
 protected:
  // Needs a booted game. The tap takes the lower left red pair and the only move, so 48 of the 50
  // red cubes are still missing and the level is lost. The window differs when the sale takes the
  // offer's place.
  void Lose(std::string_view window = "GameNoMovesWindow") {
    Play("moves 1\ngoals redcube=50");
    BoardDriver::TapCell(0, 0);
    driver.Until(window);
    Loop::Run(1.7);
  }
  // Takes away as many moves as are left, then reports the end of a fall by hand. No cell is
  // tapped, so the board keeps the boosters that a continue has brought.
  void RunOutAgain() {
    Game().Topic<MoveCounter>().UpdateMoves(Game().moveCount, false);
    SendNotification(NOTICE_FALL_FINISH);
    driver.Run("until GameNoMovesWindow\nwait 1.7");
  }
  // Waits for the animation to come before waiting for it to go; otherwise a wait begun too early
  // would end at once. The board then settles, so moves and boosters can be counted.
  void AwaitMoves() { driver.Run("until GameAddMovesAniWindow\ngone GameAddMovesAniWindow\nsettle"); }
  // Clicks the button directly, with no frame between the clicks, so a second click arrives before
  // the window can close. Tests pass 2 to check that a double tap acts once.
  void Press(std::string_view button, int times) {
    const Ref<Button> target = Driver::Find(button)->Get<Button>();
    for (int i = 0; i < times; ++i) target->Click();
  }
  static size_t Sent(std::string_view command) { return Server().Received(std::string(command)).size(); }
  /// Every level gets this chance of moves on either wheel.
  static void FixWheel(double chance) {
    // Start and maximum rate are equal, so the chance stays the same from spin to spin. All four
    // steps are 7, so the number of moves won does not depend on where the wheel stops.
    for (const char* key : {"KEY_MOVES_CONFIG_AD", "KEY_MOVES_CONFIG_COIN"}) {
      const Json level =
          Json::Object({{"startRate", chance}, {"maxRate", chance}, {"steps", "7,7,7,7"}, {"maxTimes", 2}});
      SaveStored(key, Json::Object({{"levels_config", Json::Object({{"30", level}})}}));
    }
  }
};

// The six prices add up to exactly the 2000 coins, 100 + 200 + 300 + 400 + 500 + 500, so the
// seventh try finds an empty purse.
TEST_F(Fail, EachContinueCostsMoreAndBringsMoreBoosters) {
  Boot(12, Link::Offline);
  SetCoins(2000);
  Lose();
  EXPECT_EQ(TextOf("numLabel"), "<color=#B6250D>2</color><color=#4E1D0F>/50</color>");
  for (const auto& [price, boosters] : {std::pair{100, 0}, {200, 1}, {300, 2}, {400, 3}, {500, 6}, {500, 6}}) {
    // Both counts are taken anew in each round, since boosters from earlier continues may still
    // lie on the board.
    const int coins = Coins(), before = Boosters();
    Press("PlayOnBtn", 2);
    // The back key right after the purchase must not cancel it.
    driver.Run("back");
    AwaitMoves();
    EXPECT_EQ(coins - Coins(), price);
    EXPECT_EQ(Boosters() - before, boosters) << price;
    EXPECT_EQ(Game().moveCount, 5);
    RunOutAgain();
  }
  // With the shop closed, a lack of coins leads to a tip and then to the loss, not to
  // GameShopWindow.
  SetShop(false);
  driver.Run("tap PlayOnBtn\nuntil HallTipWindow\nwait 2\ntap closeButton\nuntil GameFailedWindow");
  EXPECT_EQ(Coins(), 0);
}

TEST_F(Fail, FromTheLastMoveInputStaysBlockedWhateverLetsGoUntilAContinueReopensPlay) {
  Boot(12, Link::Offline);
  SetCoins(2000);
  ABStrategyModel::Instance().Data().Set("level", Json::Object({{"0012", "skin2/"}}));
  Play("moves 1\ngoals redcube=50");
  BoardDriver::TapCell(0, 0);
  // The phase has changed already, well before the offer shows.
  EXPECT_EQ(Game().Phase(), TurnPhase::Ending);
  // What a booster does when its work is over.
  MoveHold stop = FallManager::StopFall("booster");
  // Neither allowing input nor releasing the hold may unblock the board, because the phase is
  // Ending by now.
  FallManager::SetCanSwallow(true);
  FallManager::StartFall(stop);
  EXPECT_TRUE(Game().IsSwallowing());
  driver.Until("GameNoMovesWindow");
  EXPECT_EQ(Game().Phase(), TurnPhase::Lost);
  EXPECT_TRUE(Game().IsFinish());
  // The exit is reported once, by the time the offer shows and before the player has answered it.
  const std::vector<Json> exits = AnalyticsSink::Find(kDifficultyExit);
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(exits[0].GetString("isWin"), "False");

  Press("PlayOnBtn", 2);
  driver.Run("back");
  AwaitMoves();
  EXPECT_EQ(Game().Phase(), TurnPhase::Playing);
  EXPECT_FALSE(Game().IsFinish() || Game().IsSwallowing());
}

TEST_F(Fail, APurchaseThatIsTooSmallReturnsToTheOffer) {
  // Keeps the sale from taking the place of the plain offer, which Lose waits for, although the
  // player has only 10 coins.
  Server().config.Edit("out_of_moves_sale").Set("coins_below", 0);
  Boot(12);
  SetShop(true);
  SetCoins(10);
  Lose();
  // The first continue costs 100. With 99 coins nothing is taken and the offer returns, which the
  // next round needs for its tap; with 130 the price is paid and 30 remain. Coins modulo 100 gives
  // both results.
  for (const int coinsAfterPurchase : {99, 130}) {
    driver.Run("tap PlayOnBtn\nuntil GameShopWindow\nwait 1");
    SetCoins(coinsAfterPurchase);
    SendNotification(NOTICE_CHAGRE_RESULT_CONFIRM, true);
    Loop::Run(2);
    EXPECT_EQ(Coins(), coinsAfterPurchase % 100);
  }
  AwaitMoves();
  EXPECT_EQ(Game().moveCount, 5);
}

// The back key only brings up the warning, which shows the crown of the level set here. The close
// button is then pressed twice, and still one loss is reported.
TEST_F(Fail, AnExitWarnsOfTheCrownAndReportsOneLoss) {
  Boot(12);
  SetShop(false);
  GameRunningData::Instance().lastGameData.crownLevel = 2;
  Lose();
  driver.Run("back\nwait 1\nuntil panelCrown/crown2 0\ngone crown1 0\ngone crown3 0");
  Press("closeButton", 2);
  driver.Run("until GameFailedWindow\nwait 1");
  EXPECT_EQ(Sent("level_level_fail"), 1u);
  ASSERT_EQ(Sent("level_set_level"), 1u);
  EXPECT_EQ(Server().Received("level_set_level")[0].Find("pass"), Json(false));
}

TEST_F(Fail, TheReplaysInterstitialIsReportedWhenItClosesOverTheNextLevel) {
  constexpr int kInterstitialClosed = 202490048;
  Boot(30);
  const Json config = ResourceManager::LoadConfig("Configs/InsertAdsConfig");
  config["switch"].Set("MainInsertSwitch", 1);
  config["FailInsert"].Set("start_level", 1);
  // The order counts: the server gets the changed rules, the game asks for them and has half a
  // second to receive them, and only then is the ad loaded.
  Server().config.Set("rules/insertadconfig", Json::Object({{"InsertConfig", config}}));
  Request("profile_rule", Json::Object({{"group", "insertADConfig"}}));
  Loop::Run(0.5);
  VexraController::Instance().LoadAd();
  SetShop(false);
  Lose();
  Press("GameNoMovesWindow/closeButton", 2);
  driver.Run("native ad accept\nuntil GameFailedWindow\nwait 1\ntap commonBtn");
  driver.Run("gone GameLoadingScene\nwait 1");
  const std::vector<Json> closes = AnalyticsSink::Find(kInterstitialClosed);
  ASSERT_EQ(closes.size(), 1u);
  // The record names the place where the ad was opened, although the next level is on screen when
  // it closes. The name in the record is spelled differently from the window's own.
  EXPECT_EQ(closes[0].GetString("playWindowName"), "GameFailWindow");
}

TEST_F(Fail, TheCountdownEndsTheOfferOnlyIfTheLayerSaysSo) {
  Boot(12, Link::Offline);
  for (const bool closes : {false, true}) {
    LayerConfigModel::Instance().data["OutOfMoveTimer"].Set("hasTimer", true).Set("closeWindow", closes);
    Lose();
    // Lose has already let 1.7 s pass, so 4 is showing, and 5.2 s more run past zero in both
    // rounds. Only closeWindow makes the difference.
    driver.Run("expect-text countDown 4\nwait 5.2");
    EXPECT_EQ(IsShowing("GameFailedWindow"), closes);
  }
}

TEST_F(Fail, TheSaleNeedsAPromptAnswerAndBringsARocketAndABomb) {
  Boot(22);
  SetShop(true);
  SetCoins(0);
  // The late answer makes the first loss fall back to the plain offer. The second loss, with the
  // same empty purse, gets the sale.
  Server().faults.Add("profile_rule", {.delay = 1.5});
  Lose("GameNoMovesWindow");
  Lose("GameSaleMovesWindow");
  driver.Run("tap offerBtn\nuntil HallShopBuySuccess\nwait 1\nback");
  AwaitMoves();
  EXPECT_EQ(Game().moveCount, 5);
  EXPECT_EQ(Boosters(), 2);
  // Waits for the plain offer, so the sale must not come a second time in this level.
  RunOutAgain();
}

TEST_F(Fail, ASideLevelGoesOnForOneVideo) {
  Boot(30);
  SetShop(false);
  MonthActivityHelper::SetInSideLevel(true, 3);
  Lose();
  EXPECT_FALSE(IsShowing("luckySpinBtn"));
  // The cancelled video must leave the offer open, so that the button can be tapped again.
  driver.Run("native ad cancel\ntap adsBtn\nwait 2\nnative ad accept\ntap adsBtn");
  AwaitMoves();
  constexpr int kAdSuccess = 202490019, kRetrySuccess = 202492016, kRewardReceived = 202490073;
  std::vector<int> rewardRecords;
  // Keeps the order of the records, because the three events have to follow one another, each
  // once, with none from the cancelled video.
  for (const Json& record : AnalyticsSink::Read()) {
    const int event = record.GetInt("event");
    if (event == kAdSuccess || event == kRetrySuccess || event == kRewardReceived) rewardRecords.push_back(event);
  }
  EXPECT_EQ(rewardRecords, (std::vector{kAdSuccess, kRetrySuccess, kRewardReceived}));
  RunOutAgain();
  EXPECT_FALSE(IsShowing("adsBtn"));
  driver.Run("back\nuntil GameFailedWindow\nwait 1");
  // The log carries the number of the side level, 3, and not the player's own level, 30.
  EXPECT_EQ(Server().Received("event_submit_log").back().GetInt("result", "level"), 3);
}

TEST_F(Fail, TheWheelsMovesResumeTheLevel) {
  Boot(30);
  SetShop(false);
  SetCoins(100);
  FixWheel(1);
  SaveStored("KEY_MOVES_REWARD_COIN", Json::Parse(R"({"30": {"1": {"4096": 1, "8": 2}}})"));
  Lose();
  // The back key is pressed on the wheel and again during the spin, and must stop neither.
  driver.Run("tap luckySpinBtn\nwait 1.1\nback\nuntil coin_btn\nwait 1.1\ntap coin_btn\nback\nuntil claim_btn");
  // The remainder lies between -180 and 180, so a disc at 359.995 degrees counts as -0.005 and
  // passes, as does one that has made several full turns.
  EXPECT_NEAR(std::remainder(Driver::Find("disc")->Rotation().z, 360), 0, 0.01);
  driver.Tap("claim_btn");
  AwaitMoves();
  EXPECT_EQ(Coins(), 0);
  // The wheel gives 7 moves and the stored reward 2 more, on top of none left.
  EXPECT_EQ(Game().moveCount, 7 + 2);
  EXPECT_EQ(Boosters(), 1);
  EXPECT_EQ(Game().resurgentCount, 1);
}

TEST_F(Fail, AnotherPrizeIsKeptAndTheOfferReturns) {
  Boot(30);
  SetShop(false);
  SetCoins(100);
  FixWheel(0);
  Lose();
  driver.Run("tap luckySpinBtn\nwait 1.1\ntap ad_btn\nuntil claim_btn\ntap claim_btn\nuntil coin_btn\nwait 1.1\nback");
  // Read after the first prize is claimed, as that prize may itself be coins. The click that
  // follows comes while the wheel is being closed by the back key and must cost nothing.
  const int coins = Coins();
  Press("coin_btn", 1);
  driver.Until("GameNoMovesWindow");
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Game().moveCount, 0);
  EXPECT_TRUE(LuckySpinMovesModel::Instance().hasShowAd);
}

TEST_F(Fail, AGameEndsOneWayOnly) {
  Boot(12);
  Play("moves 1\ngoals redcube=50");
  BoardDriver::TapCell(0, 0);
  // The player quits while the last move is still playing out, so the loss and the quit compete;
  // only the failed window may remain.
  driver.Run("popup GameSetWindow\ntap exit\ntap quitBtn\nwait 4");
  EXPECT_TRUE(IsShowing("GameFailedWindow") && !IsShowing("GameNoMovesWindow") && !IsShowing("GameQuitWindow"));
  EXPECT_FALSE(IsShowing("GameSetWindow"));

  // One tap collects both red cubes and wins. From then on the quit window may not stay open, and
  // giving up is refused.
  Play("moves 9\ngoals redcube=2");
  BoardDriver::TapCell(0, 0);
  driver.Run("popup GameQuitWindow\nwait 0.1\ngone GameQuitWindow 3\npopup GameQuitWindow\nwait 0.1");
  EXPECT_FALSE(IsShowing("GameQuitWindow") || Game().Topic<FailSequence>().GiveUp());
  EXPECT_EQ(Sent("level_set_level"), 1u);
}

TEST_F(Fail, NothingThatIsInTheAirWhenTheLevelIsLeftLandsThere) {
  Boot(40);
  // The mascot's meter takes every cube as well as the goal does.
  driver.Run(
      R"(set ads_config displayConfig.TovikSkillConfig.MainTovikSkill {"rate":1,"ReadyCount":2,"ReleaseCount":4,"levelcount":1})");
  Play("goals redcube=5");
  int landed = 0;
  RegisterListener(NOTICE_COLLECTION_ANI_FINISH, Game().node, [&] { ++landed; });
  RegisterListener(NOTICE_TOVIK_SKILL_COLLECT_HIT_GOAL, Game().node, [&] { ++landed; });
  BoardDriver::TapCell(0, 0);
  // Half way: they land while the curtain closes over the level.
  Loop::Run(0.5);
  // Makes sure that cubes are flying and none has landed; without this the final check could pass
  // with nothing in the air.
  ASSERT_TRUE(Scene::FindComponent<FlightMove>());
  ASSERT_EQ(landed, 0);

  GameFacade::BackHall();
  driver.Run("until HallMainScene");
  EXPECT_EQ(landed, 0);
}

TEST_F(Fail, WhatALevelPutOffActsNoMoreOnceItIsLeft) {
  Boot(40);
  SetCoins(5000);
  const auto lose = [&] { Lose(); };
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"a blast",
       [] {
         // The tap at column 2, row 3 hits the rh piece in the top row. Three moves and a goal of
         // 30 keep the level from ending at once.
         Play("moves 3\ngoals redcube=30", "\n| g y rh y g y\n| y g y bo y g\n| b b g y g y\n| r r y g y g");
         BoardDriver::TapCell(2, 3);
       }},
      {"a win",
       [] {
         Play("moves 5\ngoals redcube=2");
         BoardDriver::TapCell(0, 0);
       }},
      {"the last move",
       [] {
         Play("moves 1\ngoals redcube=50");
         BoardDriver::TapCell(0, 0);
       }},
      {"paying to go on",
       [&] {
         lose();
         Press("PlayOnBtn", 2);
       }},
      {"giving up",
       [&] {
         lose();
         driver.Run("tap GameNoMovesWindow/closeButton");
       }},
  };
  for (const auto& [way, start] : ways) {
    // Five ways and ten delays make 50 runs, each leaving at another stage of what the level had
    // begun.
    for (const double delay : {0.0, 0.2, 0.5, 0.9, 1.3, 2.0, 3.0, 4.5, 6.0, 8.0}) {
      start();
      Loop::Run(delay);
      // Some runs may have left the level by themselves before the delay is over; then there is
      // only the hall to wait for.
      if (!GameFacade::InstanceScene) {
        driver.Run("until HallMainScene");
      } else {
        GameFacade::BackHall();
        // The three further seconds give late actions time to run and record their errors, which
        // are then reported with the way and the delay.
        driver.Run("until HallMainScene\nwait 3");
      }
      for (const std::string& error : Errors::Take()) ADD_FAILURE() << way << " and " << delay << " s: " << error;
      DismissPopups();
    }
  }

  // No coins go for moves that there is no level to play.
  const int coins = Coins();
  // The level is left right after the clicks, before a frame has run.
  lose();
  Press("PlayOnBtn", 2);
  GameFacade::BackHall();
  driver.Run("until HallMainScene\nwait 3");
  EXPECT_EQ(Coins(), coins);
}

}  // namespace
}  // namespace tovik
