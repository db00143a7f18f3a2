/*
 * Sends the back key in different states of the game and checks who takes it: a window, a native
 * sheet, the booster mode or the offer to quit. The steps are driver scripts, in which a limit of
 * 0 checks at once and a small one leaves a moment for a window to come or go. Tests inside a
 * level set a tiny test level before the game loads it.
 */
#include "framework/framework.h"
#include "level_screens/facade/game_facade.h"
#include "level_screens/level_scene/game_level_scene.h"
#include "rules/level/guide.h"
#include "rules/level/level_loader.h"
#include "rules/level/level_source.h"
#include "shell/loading/game_loading_scene.h"
#include "shell/purchases/charge_helper.h"
#include "tests/support/hall_test.h"

namespace tovik {
namespace {

class BackKey : public HallTest {};

TEST_F(BackKey, ClosesTheTopWindowAndThenOffersToQuit) {
  Start(2);
  Run("popup AccountLogoutWindow\n back\n gone AccountLogoutWindow 0.1\n gone GameQuitWindow 0");
  Run("back\n until GameQuitWindow 0.1\n back\n gone GameQuitWindow 0.1");
}

TEST_F(BackKey, ClosesTheWindowThatAClosedOneHadCovered) {
  Start(2);
  // The profile window covers the settings, which must return when it closes and then take the
  // second back themselves.
  Run("popup HallSettingsWindow\n tap HallSettingsWindow/profile\n until PersonalInfoWindow\n back\n gone "
      "PersonalInfoWindow");
  Run("until HallSettingsWindow\n back\n gone HallSettingsWindow\n gone GameQuitWindow 0");
}

TEST_F(BackKey, DoesNothingInTheHallWhileItsTabBarIsMasked) {
  Start(2);
  // The node is held so that the same mask can be lifted again, proving that it alone held the key
  // back.
  const Ref<Node> mask = Driver::Find("HallBottomView")->FindDeep("maskNode");
  mask->SetActive(true);
  Run("back\n wait 0.1\n gone GameQuitWindow 0");
  mask->SetActive(false);
  Run("back\n until GameQuitWindow 0.1");
}

TEST_F(BackKey, BelongsToANativeSheetAndThenToThePurchasesResult) {
  Start(2);
  ChargeHelper::Charge(Json::Object({{"productId", "KV20249C000001"}}));
  Run("until native_accept\n back\n until failNode 0.1\n gone GameQuitWindow 0");
  // The purchase's result takes the key although the logout window was opened after it.
  Run("popup AccountLogoutWindow\n back\n gone HallShopBuySuccess 0.1\n until AccountLogoutWindow 0");
}

TEST_F(BackKey, DoesNothingAtTheLoginOrInALesson) {
  // Set before the launch because a player at level 0 goes from the login straight into a level.
  LevelLoader::SetTestLevel(LevelSource::Compile(R"(moves 9
      stars 1 2 3
      goals redcube=9
      guide tipText=lesson tipType=1 highLightSlots=0:0,1:0
      | r r
      | b b)"));
  Launch(0);
  Guide::Data(Json::Object({{"lesson", "Tap!"}}));
  Run("back\n tap native_accept\n until new_hand_guide\n wait 1\n back\n wait 0.1");
  EXPECT_FALSE(IsShowing("GameQuitWindow"));
}

TEST_F(BackKey, EndsTheBoosterModeBeforeItOffersToLeaveALevel) {
  LevelLoader::SetTestLevel(LevelSource::Compile("moves 9\nstars 1 2 3\ngoals redcube=9\n| r r\n| b b"));
  Start(30);
  GameLoadingScene::ShowGame({true, LoadingType::defaultType});
  Run("gone GameLoadingScene\n gone start_animation\n wait 1\n tap booster/hammer\n wait 1");
  // The first child of prop is active only while a booster is being chosen, so it shows whether
  // the mode has ended.
  const Ref<Node> panel = GameFacade::InstanceScene->prop->Child(0);
  ASSERT_TRUE(panel->IsActiveSelf());
  Run("back\n wait 1\n gone GameQuitWindow 0");
  EXPECT_FALSE(panel->IsActiveSelf());
  Run("back\n until GameQuitWindow 0.1");
}

TEST_F(BackKey, AfterTheLevelsSettingsHaveShownClosingAWindowOffersToQuit) {
  LevelLoader::SetTestLevel(LevelSource::Compile("moves 9\nstars 1 2 3\ngoals redcube=9\n| r r\n| b b"));
  Start(30);
  GameLoadingScene::ShowGame({true, LoadingType::defaultType});
  Run("gone GameLoadingScene\n gone start_animation\n wait 1");
  // The same popup and back are run before and after GameSetWindow has shown; only the second time
  // does the quit window follow.
  Run("popup AccountLogoutWindow\n back\n gone AccountLogoutWindow 0.1\n wait 0.5\n gone GameQuitWindow 0");
  Run("popup GameSetWindow\n wait 1\n tap 120 700\n gone GameSetWindow 1");
  Run("popup AccountLogoutWindow\n back\n gone AccountLogoutWindow 0.1\n until GameQuitWindow 0.1");
}

}  // namespace
}  // namespace tovik
