/*
 * Closes a lost attempt and lets the player try again or leave. Init stores and announces the loss
 * before it sets up the start window that this one builds on, while OnShow displays what became of
 * the life and logs the failure. Trying again goes through the inherited Play, and leaving goes
 * through GameFacade::BackHall. Side levels show a key in place of the heart, use their own banner
 * placement and get no interstitial.
 */
#include "ads/analytics/bi_client_log.h"
#include "ads/interstitial_ad.h"
#include "ads/vexra_controller.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/play.h"
#include "framework/constants/skin_codes.h"
#include "framework/framework.h"
#include "level_screens/extra_moves/extra_moves.h"
#include "level_screens/facade/game_facade.h"
#include "level_screens/level_scene/board_taps.h"
#include "level_screens/level_scene/game_level_scene.h"
#include "level_screens/level_scene/level_reports.h"
#include "level_screens/level_start/hall_game_tip_window.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "player/jigsaw/jigsaw_model.h"
#include "player/lives/heart_helper.h"
#include "player/running/game_running_data.h"
#include "rules/board/fall_manager.h"
#include "rules/goals/collection_manager.h"
#include "shell/loading/game_loading_scene.h"

namespace tovik {

/// Ends a lost level: records the loss, and offers what the start window does for another try, or the way to the hall.
class GameFailedWindow final : public HallGameTipWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/game_prefabs/pupop_fail";
  static constexpr std::string_view resourceSkin = KvConst::ABStrategyType::ViewSkin;

  // Set on construction, so the flag already holds when the inherited methods run.
  GameFailedWindow() { isFailWindow = true; }
  void Init(const Args& args) override;
  void OnBackKey() override { OnClickExitBtn(); }

 private:
  void Bind(Binder& bind) override {
    HallGameTipWindow::Bind(bind);
    bind("heartObj", heartObj);
    bind("lifeLostObj", lifeLostObj);
    bind("lifeKeptObj", lifeKeptObj);
    bind("keyObj", keyObj);
    bind("OnClickExitBtn", &GameFailedWindow::OnClickExitBtn);
  }
  void OnShow(const Args& args) override;
  void TryShowBannerAd() override;
  void OnClickPlayBtn() override;
  /// Does not hold the replay up.
  void PlayInsertVideo();
  void OnClickExitBtn();

  /// Under `heartObj`: a broken heart for the life that the try took, or none was taken during unlimited lives.
  Ref<Node> heartObj, lifeLostObj, lifeKeptObj, keyObj;
};

TOVIK_WINDOW(GameFailedWindow);

namespace {

void ReportFailure(const GameLevelScene& game) {
  const Ref<CollectionManager> goals = CollectionManager::Instance();
  const ExtraMoves& continues = game.Topic<ExtraMoves>();
  // Tries are counted as continues plus one, so a loss after two continues is logged as 3.
  BIClientLog::LEVEL_GAME_FAIL(goals->GetRemainGoal(), HeartHelper::GetHeart(), LevelReports::InfiniteLivesSeconds(),
                               game.lvName, goals->GetRemainGoalCount(), game.resurgentCount + 1, continues.CoinCount(),
                               continues.AdCount(), goals->GetRemainGoalScore(), game.lvVersion,
                               game.Topic<BoardTaps>().noMeanStep);
}

}  // namespace

void GameFailedWindow::Init(const Args& args) {
  const LastGameData loss{.level = UserInfoModel::Instance().currentLevel(), .gainStar = 0, .winFlag = false};
  // Stored before the notification goes out, so that a listener which reads GameRunningData finds
  // this loss and not the one before.
  GameRunningData::Instance().lastGameData = loss;
  SendNotification(NOTICE_GAME_FINISH, loss);

  HallGameTipWindow::Init(args);
  heartObj->SetActive(!MonthActivityHelper::IsInSideLevel());
  keyObj->SetActive(MonthActivityHelper::IsInSideLevel());
}

void GameFailedWindow::OnShow(const Args&) {
  // The base gets an empty list, so arguments given to this window do not reach its OnShow.
  HallGameTipWindow::OnShow({});
  const bool lifeSpent = GameRunningData::Instance().lifeSpent;
  // Exactly one of the two is active. Both sit under heartObj, so neither is seen in a side level,
  // where Init hides it.
  lifeLostObj->SetActive(lifeSpent);
  lifeKeptObj->SetActive(!lifeSpent);
  JigsawModel::Instance().SetIsFirstTry(false);
  // BackHall clears InstanceScene. With no scene there are no figures to read, and the failure is
  // not logged.
  if (GameFacade::InstanceScene) ReportFailure(*GameFacade::InstanceScene);
}

void GameFailedWindow::TryShowBannerAd() {
  using namespace KvConst::ADBtnPos;
  VexraController::Instance().CheckAndShowBannerAd(
      "bottom", MonthActivityHelper::IsInSideLevel() ? SideBannerFail : MainBannerFail);
}

void GameFailedWindow::OnClickPlayBtn() {
  SendNotification(NOTICE_TRY_AGAIN);
  Play(LoadingType::none);
  // Comes after Play, so the new try is already requested whether or not a video can be shown.
  if (!MonthActivityHelper::IsInSideLevel()) PlayInsertVideo();
}

void GameFailedWindow::PlayInsertVideo() {
  const InterstitialAd ad{
      .placement = KvConst::ADBtnPos::MainFailInsert, .window = "GameFailedWindow", .closeWindow = "GameFailWindow"};
  // It plays over the loading screen, long after this window has gone.
  ad.Play(&GameLoadingScene::Instance());
}

void GameFailedWindow::OnClickExitBtn() {
  // The level's scene outlives BackHall until the curtain has closed over it, so the falling is
  // stopped before leaving.
  FallManager::StopRunning();
  GameFacade::BackHall();
  Close();
}

}  // namespace tovik
