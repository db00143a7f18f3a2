/*
 * Checks the queue of banners at the top of the screen: their order, their time on screen and what
 * a change of scene does to them. The first test steps the loop past each change of banner, the
 * second replaces the canvas under a filled queue.
 */
#include "framework/constants/activity_codes.h"
#include "framework/constants/prop_codes.h"
#include "player/popup_queue/top_tip_window_task_helper.h"
#include "player/props/prop_helper.h"
#include "tests/support/player_test.h"

namespace tovik {
namespace {

using TopTipTest = PlayerTest;
using namespace KvConst::TopTipWindowType;

TEST_F(TopTipTest, BannersShowInTurnForFourSecondsEachAndNeverBecomeTheTopWindow) {
  PropHelper::ChangePropCount(KvConst::PROP_ID::COIN, -500);
  PropHelper::ChangePropCount(KvConst::PROP_ID::COIN, -10);
  TopTipWindowTaskHelper::AddBanner(MedalMatchEnterGame, 0);
  TopTipWindowTaskHelper::AddBanner(MedalMatchWin, 7);

  // The checks fall at 3.8, 4.3, 8.3 and 12.3 seconds. Three banners of four seconds fill this
  // time, so the second coin change adds none of its own.
  Loop::Run(3.8);
  EXPECT_EQ(TextOf("taskExplainText"), "Coins to spend: 100");
  EXPECT_FALSE(BaseWindow::topWindow);
  Loop::Run(0.5);
  EXPECT_EQ(TextOf("medalText"), "Win on this first try for a gold medal!");
  Loop::Run(4);
  EXPECT_EQ(TextOf("medalWinScore"), "1");
  Loop::Run(4);
  EXPECT_FALSE(IsWindowOpen("TopTipWindow"));
}

TEST_F(TopTipTest, ASceneSwitchDropsTheWaitingBannersAndFreesTheQueue) {
  TopTipWindowTaskHelper::AddBanner(MedalMatchWin, 1);
  TopTipWindowTaskHelper::AddBanner(MedalMatchWin, 2);
  UnityFacade::RunToEmptyScene();
  Loop::Run(0.1);
  TopTipWindowTaskHelper::AddBanner(MedalMatchWin, 3);

  ViewHelper::UICanvas = Node::Create("Canvas");
  // Read without running the loop: the fourth banner shows at once, so neither the dropped ones
  // nor the one added before the canvas existed may hold up the queue.
  TopTipWindowTaskHelper::AddBanner(MedalMatchWin, 4);
  EXPECT_EQ(TextOf("medalWinCell/title"), "Wooden medal!");
}

}  // namespace
}  // namespace tovik
