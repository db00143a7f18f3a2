/*
 * Enters levels through the loading scene and checks the start banner, the camera, the offer of
 * extra moves, the way back to the hall and the top panel. LevelEntryTest prepares the game with
 * one small fixed level; its tests call Enter, then act through Driver and read the outcome from
 * shared objects such as GameFacade and GameRunningData. The grants list ties these together: it
 * gets an entry when a start animation reports its end, so its size tells how often that happened.
 * The TopPanelTest cases start from a board written as text instead.
 */
#include "ads/config/ads_config_model.h"
#include "ads/vexra_controller.h"
#include "app/game.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/level_state.h"
#include "framework/constants/notices/play.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/prop_codes.h"
#include "framework/screen/camera_helper.h"
#include "level_screens/facade/game_facade.h"
#include "level_screens/info_view/game_info_view.h"
#include "level_screens/info_view/score_panel.h"
#include "level_screens/level_scene/end_of_turn.h"
#include "platform/native_script.h"
#include "player/lives/heart_helper.h"
#include "player/running/game_running_data.h"
#include "rules/level/level_loader.h"
#include "rules/level/level_source.h"
#include "shell/bridge/sdk_interface.h"
#include "shell/loading/game_loading_scene.h"
#include "shell/login/shell_facade.h"
#include "tests/support/level_test.h"
#include "tests/support/player_test.h"
#include "tools/drive/driver.h"
#include "tools/drive/returning_player.h"

namespace tovik {
namespace {

using Grant = std::map<int, int>;

// Listens for notices itself, so that the end of the start animation can be counted as well as
// awaited.
class LevelEntryTest : public testing::Test, public NoticeListener {
 protected:
  LevelEntryTest() {
    Game::Prepare();
    MakeReturningPlayer(100);
    ShellFacade::Init();
    // Rows are counted from the bottom, so the red pair is row 1. One tap there leaves 7 of the 9
    // red cubes to collect, and the level goes on.
    LevelLoader::SetTestLevel(LevelSource::Compile("moves 20\nstars 1 2 3\ngoals redcube=9\n| r r\n| b b"));
    // A notice without a grant is kept as an empty map, so the size of the list counts notices,
    // not prizes.
    Listen(NOTICE_STAET_ANI_FINISH,
           [this](const std::optional<Grant>& grant) { grants.push_back(grant.value_or(Grant())); });
  }

  // Forgets the grants of earlier entries first, so a test that enters repeatedly sees only those
  // of the latest entry.
  void Enter() {
    grants.clear();
    GameLoadingScene::ShowGame({true, LoadingType::defaultType});
    driver.Run("gone GameLoadingScene");
  }
  // Must run before Enter in a test that awaits the offer.
  static void OpenTheOffer() {
    VexraController::Instance().RegisterNativeEvents();
    SDKInterface::init();
    Loop::Run(0.1);
  }

  Driver driver;
  std::vector<Grant> grants;
};

// The flag isGaming is already true while the banner shows, so it does not tell whether input is
// free; the ignored tap does.
TEST_F(LevelEntryTest, InputIsFreeOnlyOnceTheBannerHasLeft) {
  UserInfoModel::Instance().Server().Set("currentLevel", 2);
  Enter();
  EXPECT_TRUE(GameRunningData::Instance().isGaming);
  Loop::Run(1.5);
  EXPECT_EQ(Driver::TextOf("start_animation/numLabel"), "9");
  EXPECT_FALSE(Driver::TryFind("adObj"));
  BoardDriver::TapCell(0, 1);
  EXPECT_EQ(GameFacade::InstanceScene->moveCount, 20);

  // The same tap now counts: two red cubes take the goal from 9 to 7, and one move takes 20 to 19.
  driver.Run("gone start_animation 2\ncell 0 1\nsettle\nexpect-text GoalRoot 7\nexpect-text moveText 19");
  EXPECT_EQ(grants.size(), 1u);

  // A restart shows the banner again and brings back the full goal and all the moves.
  GameFacade::Instance().Restart({});
  driver.Run("until start_animation\nsettle\nexpect-text GoalRoot 9\nexpect-text moveText 20");
}

TEST_F(LevelEntryTest, TheCameraFitsTheBoardsWidthAndBothPanels) {
  // Both windows are 1280 high, so the different results come from the width: the wider one needs
  // the larger half height.
  for (const auto& [pixels, halfHeight] : {std::pair{Vec2(800, 1280), 7.7f}, {Vec2(960, 1280), 8.5625f}}) {
    // The size is set before the level is entered, as the camera is checked right after entry.
    Screen::SetWindowSize(pixels);
    Enter();
    EXPECT_NEAR(CameraHelper::OrtographicSize(), halfHeight, 1e-4);
  }
}

TEST_F(LevelEntryTest, TheOfferOfMovesEndsOnceWhateverTheAnswer) {
  OpenTheOffer();
  // The first row gives no answer at all, so the offer has to end by itself. The paying row stands
  // last because PlayTimes is compared with 0 or 1 and nothing here resets it between rows.
  const struct {
    const char* script;
    bool pays;
  } answers[] = {{"wait 0", false},
                 {"tap adObj/closeButton", false},
                 {"native ad cancel\ntap adsBtn", false},
                 {"native ad fail\ntap adsBtn", false},
                 {"native ad accept\ntap adsBtn", true}};
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.script);
    Enter();
    driver.Run("until adObj\nwait 1.2");
    driver.Run(answer.script);
    // Twelve seconds leave time for an unanswered offer to end, and for a wrong second notice to
    // show up in grants.
    Loop::Run(12);
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_EQ(grants[0].contains(KvConst::PROP_ID::MOVES), answer.pays);
    EXPECT_EQ(GetModel<AdsConfigModel>().PlayTimes(KvConst::ADBtnPos::MainFirstMove), answer.pays);
  }
}

// The level has a name and nothing else. The failure must be recorded as an error and leave
// neither a running game nor a level scene behind.
TEST_F(LevelEntryTest, ALevelThatCannotBeLoadedLeadsToTheHall) {
  LevelLoader::SetTestLevel(Json::Object({{"Name", "broken"}}));
  GameLoadingScene::ShowGame({true, LoadingType::defaultType});
  Loop::Run(3);
  EXPECT_FALSE(Errors::Take().empty());
  EXPECT_FALSE(GameRunningData::Instance().isGaming);
  EXPECT_FALSE(Scene::FindComponent<GameLevelScene>());
}

TEST_F(LevelEntryTest, TheRewardWindowStartsTheLevelForOneLifeAndForfeitsAnOldBox) {
  Enter();
  KvConst::MainSurprisedBoxSwitch = 1;
  // Read after Enter, so that only the life taken by the window's own start is measured.
  const int lives = HeartHelper::GetHeart();
  const Ref<GameLevelScene> before = GameFacade::InstanceScene;
  PopupWindow("ADRewardStartGameWindow", Grant{{KvConst::PROP_ID::BOMB, 2}});
  driver.Run("expect-text rewardText You start this level with 2 Bombs!\ntap playBtn\ngone GameLoadingScene");
  // The reference to the old scene is empty once that scene is destroyed, which shows that the
  // level was built anew.
  EXPECT_FALSE(before);
  EXPECT_TRUE(GameFacade::InstanceScene);
  EXPECT_EQ(HeartHelper::GetHeart(), lives - 1);
  EXPECT_EQ(KvConst::MainSurprisedBoxSwitch, 0);
}

TEST_F(LevelEntryTest, TheWayBackLetsTheLevelsFacadeGoButNotTheBus) {
  constexpr std::string_view kPing = "NOTICE_TEST_PING";
  Enter();
  int heardByFacade = 0, heardByOthers = 0;
  // The two listeners differ only in their owner: the facade here, the test itself below. Leaving
  // the level must drop the first and keep the second.
  RegisterListener(kPing, &GameFacade::Instance(), [&] { ++heardByFacade; });
  Listen(kPing, [&] { ++heardByOthers; });
  GameFacade::BackHall();
  EXPECT_FALSE(GameFacade::InstanceScene);
  SendNotification(kPing);
  EXPECT_EQ(heardByFacade, 0);
  EXPECT_EQ(heardByOthers, 1);

  // The loading scene of the way back has to leave first, or Enter would start a second load on
  // top of it.
  driver.Run("gone GameLoadingScene");
  Enter();
  EXPECT_TRUE(GameFacade::InstanceScene);
}

using TopPanelTest = LevelTest;

TEST_F(TopPanelTest, StarsLightAsTheRingPassesThemAndTheFinalScoreFreezesIt) {
  // The marks are 1000 points apart, so 2000 points reach exactly the second star.
  Start("stars 1000 2000 3000\n| r r");
  const Image& ring = *Game().infoView->ProgressCircle;
  const auto marker = [](int star) { return Game().infoView->scoreStarBg.at(star)->LocalPosition(); };
  EXPECT_NEAR(marker(0).x, -21.734, 0.002);
  EXPECT_NEAR(marker(1).y, -37.196, 0.002);
  LevelManager::AddScore(2000);
  // The score has changed at once, but stars follow the ring, which moves only as the loop runs.
  EXPECT_EQ(Game().starCount, 0);
  Loop::Run(1);
  EXPECT_EQ(Game().starCount, 2);
  EXPECT_TRUE(Heard("ui_gameplay_star2"));

  LevelManager::AddScore(500);
  Game().Topic<EndOfTurn>().Enter(TurnPhase::Skipped);
  // 2000, 500 and the 500 passed here make 3000, the third mark. This star counts at once and
  // without its sound.
  Game().Topic<ScorePanel>().UpdateProgress(500, true);
  EXPECT_EQ(Game().starCount, 3);
  EXPECT_FALSE(Heard("ui_gameplay_star3"));
  LevelManager::AddScore(1000);
  Loop::Run(1);
  // The 1000 points added after the final score leave the ring at 0.94.
  EXPECT_FLOAT_EQ(ring.Fill(), 0.94f);
}

TEST_F(TopPanelTest, TheSettingsSwitchSoundOffAndFoldAway) {
  Start("| r r");
  const NoticeCount changes(NOTICE_SOUND_EFFECT_SWITCH_CHANGE);
  PopupWindow("GameSetWindow", Vec3(2, -6));
  Driver().Run("wait 1\ntap btns/sound\nuntil noEffect");
  // The position given to the popup is where the gear must end up, so the window opens around the
  // button that called it.
  EXPECT_LT(Distance(Driver::Find("GameSetWindow/gear")->Position(), {2, -6}), 0.01);
  EXPECT_FALSE(GameSetting::isEffect);
  EXPECT_EQ(changes.count, 1);
  Driver().Run("tap GameSetWindow/gear\ngone GameSetWindow 1");
  // A tap beside the column folds it away too.
  PopupWindow("GameSetWindow", Vec3(2, -6));
  Driver().Run("wait 1\ntap 120 700\ngone GameSetWindow 1");
}

// Staying must close the settings along with the question, or they would still cover the board.
// The tap that costs one move proves that input is free again.
TEST_F(TopPanelTest, APlayerWhoStaysAfterAskingToQuitIsBackAtTheBoard) {
  Start("| r r");
  const int moves = Game().moveCount;
  PopupWindow("GameSetWindow", Vec3(2, -6));
  Driver().Run("wait 1\ntap exit\nuntil GameQuitWindow\ntap stayBtn\ngone GameQuitWindow 1\nwait 1");
  EXPECT_FALSE(Driver::TryFind("GameSetWindow"));
  BoardDriver::TapCell(0, 0);
  EXPECT_EQ(Game().moveCount, moves - 1);
}

}  // namespace
}  // namespace tovik
