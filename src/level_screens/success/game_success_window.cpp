/*
 * Takes a won level from its result to the next screen. Opened with true, the window lets the
 * mascot dance until a notice arrives; otherwise the content shows at once, and both ways meet in
 * StartShowContent. That records the win and starts the timers that light the stars and may offer
 * a video for one more. The star count lives in the shared lastGameData, which several steps read
 * and change. The continue button may play an interstitial first, and Continue then picks the next
 * screen and closes the window.
 */
#include "level_screens/success/game_success_window.h"

#include "ads/analytics/bi_client_log.h"
#include "ads/config/insert_ad_config_model.h"
#include "ads/interstitial_ad.h"
#include "ads/rewarded_ad.h"
#include "ads/vexra_controller.h"
#include "engine/audio/audio_source.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/level_state.h"
#include "framework/constants/notices/levels.h"
#include "level_screens/ad_plane/ad_plane_btn.h"
#include "level_screens/facade/game_facade.h"
#include "level_screens/success/brush_reward.h"
#include "level_screens/win/finish_record.h"
#include "level_screens/win/win_sequence.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/master_match/master_match_helper.h"
#include "player/red_paper/red_paper_tip.h"
#include "player/tasks/hall_task_model.h"
#include "player/words/word.h"

namespace tovik {
namespace {

using namespace KvConst::ADBtnPos;

constexpr float kBackdropAlpha = 0.8f, kBackdropFadeTime = 1, kMascotEntryTime = 0.5f;
// Counted from the content's showing, three stars light at 0.7, 0.95 and 1.2 seconds, and the
// offer of a video is checked at 2.1, after the last of them.
constexpr float kStarsDelay = 0.7f, kStarInterval = 0.25f, kAdOfferDelay = 1.4f, kExtraStarDelay = 0.2f;
constexpr int kAllStars = 3;
constexpr double kBackKeyDelay = 3;
constexpr int kBoxOffered = 1, kBoxOpened = 2;

// Returned by reference, so that a star added here changes the shared result itself.
LastGameData& Result() { return GameRunningData::Instance().lastGameData; }

// One win can count for several tasks: three stars at the first try add one to each of the three.
void CountDailyTasks(bool isFirstTry) {
  using namespace KvConst::HallTaskType;
  HallTaskModel::AddTaskCount(PassLevelNormal, 1);
  if (isFirstTry) HallTaskModel::AddTaskCount(PassLevelByFirst, 1);
  if (Result().star == kAllStars) HallTaskModel::AddTaskCount(PassLevelByThreeStar, 1);
}

/// A new player sees the hall only after the second level.
void EnterSecondLevel(UserInfoModel& user) {
  // Continue comes here only while "isnew" is set, so clearing and saving it keeps this path from
  // being taken again.
  user.SetDataValue("isnew", false);
  user.Save();
  HallFacade::EnterGame({true, LoadingType::defaultType});
  const Json server = user.Server();
  GameRunningData::Instance().lastHallData =
      LastHallData(user.currentLevel(), server.GetInt("hallBoxData", "starCount"), 0,
                   server.GetInt("hallHuntData", "huntCount"), server.GetInt("dailyCollectData", "hasCollectNum"));
  Request("profile_setup");
}

}  // namespace

void GameSuccessWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind.Own(sound);
  bind("bgImage", bgImage);
  bind("content", content);
  bind("cheer", cheer);
  bind("tovikDanceTrans", tovikDanceTrans);
  bind("startTrans", startTrans);
  bind("midTrans", midTrans);
  bind("endTrans", endTrans);
  bind("scoreLabel", scoreLabel);
  bind("dialog/title", levelLabel);
  // LightStar indexes this list with slots 0 to 2, and at() throws if the prefab supplies fewer
  // than three stars.
  bind.All("star", stars);
  bind("mainAdObj", mainAdObj);
  bind("jigsawAdObj", brushes);
  bind("redpaperTip", redpaperTip);
  bind("OnClickContinueBtn", &GameSuccessWindow::OnClickContinueBtn);
  bind("OnClickAdsBtn", &GameSuccessWindow::OnClickAdsBtn);
}

void GameSuccessWindow::OnShow(const Args& args) {
  if (ADPlaneBtn::Instance) ADPlaneBtn::Instance->StopSound();
  hasPressedContinue = false;
  // The dance leaves the touch mode, the backdrop and the content to MoveDanceAniAndShowUI.
  if (args.GetOr(0, false)) return StartDance();
  ChangeTouchMode(TouchMode::Screen);
  bgImage->SetAlpha(kBackdropAlpha);
  StartShowContent();
}

void GameSuccessWindow::OnBackKey() {
  // With time0 at its initial 1000000 the difference is negative and the key does nothing; once
  // time0 is 50, it works when the clock has passed 53.
  if (Clock::Time() - time0 > kBackKeyDelay) OnClickContinueBtn();
}

void GameSuccessWindow::StartDance() {
  cheer->SetActive(true);
  tovikDanceTrans->SetLocalPosition(startTrans->LocalPosition());
  tween::LocalMove(tovikDanceTrans, midTrans->LocalPosition(), kMascotEntryTime).SetEase(Ease::OutBack);
  Listen(NOTICE_SHOW_SUCCESS_WINDOW_UI, &GameSuccessWindow::MoveDanceAniAndShowUI);
  if (GameSetting::isEffect) sound->Play("Skin1/loopSounds/stg_dance");
}

void GameSuccessWindow::MoveDanceAniAndShowUI() {
  // With the listener gone, a repeated notice cannot record the win a second time.
  RemoveListener(NOTICE_SHOW_SUCCESS_WINDOW_UI, this);
  ChangeTouchMode(TouchMode::Screen);
  // The entry tween may still be running and would pull the mascot against the move that starts
  // next.
  tween::Kill(tovikDanceTrans);
  SetTovikDanceMoveAni();
  tween::FadeGroup(cheer, 0, kBackdropFadeTime);
  tween::FadeGroup(bgImage, kBackdropAlpha, kBackdropFadeTime).OnComplete(this, [this] { StartShowContent(); });
}

void GameSuccessWindow::StartShowContent() {
  // The win counts from here on, as the content shows; a level left before then is as one closed with the game.
  if (!GameFacade::InstanceScene) return;
  const GameLevelScene& game = *GameFacade::InstanceScene;
  game.Topic<FinishRecord>().GameFinish();
  game.Topic<WinSequence>().isOpenSuccWin = true;
  cheer->SetActive(false);
  content->SetActive(true);
  SetFinishState();
  brushes->TryShowPuzzleIcon(names.jigsawPrefix);
  if (!KvConst::isInSideLevel) CountDailyTasks(brushes->IsFirstLevel());
  TryShowBannerAd();
  TryShowRedpaperTip();
}

void GameSuccessWindow::TryShowBannerAd() {
  VexraController::Instance().CheckAndShowBannerAd("bottom",
                                                   KvConst::isInSideLevel ? SideBannerSuccess : MainBannerSuccess);
}

void GameSuccessWindow::TryShowRedpaperTip() { redpaperTip->ShowAfterWin(); }

void GameSuccessWindow::SetFinishState() {
  scoreLabel->SetText(Word::Format("Success_score", static_cast<int>(Result().score)));
  MasterMatchHelper::ChangeLevelText(levelLabel, Result().level, false);
  // The count is copied before a side level sets the shared star to 0, so the stars that light and
  // the later offer both go by the number won.
  After(kStarsDelay, [this] {
    const int count = Result().star;
    SetNowStarCount(count);
    if (KvConst::isInSideLevel) Result().star = 0;
    After(kAdOfferDelay, [this, count] { CheckMianAdCanShow(count); });
  });
}

void GameSuccessWindow::SetNowStarCount(int count) {
  // Three stars light left, middle, right; one or two fill left, then right. A count of 0 lights
  // none, and one above 3 makes at() throw.
  const std::array order = count == kAllStars ? std::array{0, 2, 1} : std::array{0, 1, 2};
  for (int i = 0; i < count; ++i) {
    After(static_cast<float>(i) * kStarInterval, [this, slot = order.at(i)] { LightStar(slot); });
  }
}

void GameSuccessWindow::LightStar(int slot) {
  const Ref<Animator> star = stars.at(slot)->Get<Animator>();
  // The sound hangs on the clip's own event, so it keeps time with the animation; slot 2 plays
  // "ui_popup_star3".
  star->onEvent.Add(this,
                    [slot](const ClipEvent&) { GameSetting::PlayEffect(fmt::format("ui_popup_star{}", slot + 1)); });
  star->SetActive(true);
  star->Play(UIeffect_SettlementBox_star3_Hash);
}

// Counts start at 1 and slots at 0. A result raised from 2 to 3 lights slot 2, the middle star,
// which SetNowStarCount leaves dark for two stars.
void GameSuccessWindow::PlayStarAni(int starCount) { LightStar(starCount - 1); }

void GameSuccessWindow::CheckMianAdCanShow(int starCount) {
  if (starCount >= kAllStars || !VexraController::Instance().CheckCanShowAD(MainSuccessWindow)) return;
  mainAdObj->SetActive(true);
  BIClientLog::REWARD_AD_BUTTON_SHOW(names.window);
}

void GameSuccessWindow::OnClickAdsBtn() {
  if (hasPressedContinue) return;
  RewardedAd{
      .window = std::string(names.window), .placement = MainSuccessWindow, .onReward = [this] { AddExtraStar(); }}
      .Play(this);
  BIClientLog::REWARD_AD_BUTTON_CLICK(names.adClick, openTime);
}

void GameSuccessWindow::AddExtraStar() {
  mainAdObj->SetActive(false);
  // This local number hides the member list of star nodes for the rest of the method.
  const int stars = ++Result().star;
  // The star rises in any case; the gained stars and the chest's saved count rise with it only
  // when gainStar is not -1.
  if (Result().gainStar != -1) {
    ++Result().gainStar;
    const Json chest = UserInfoModel::Instance().Server().Ensure("hallBoxData");
    chest.Set("starCount", chest.GetInt("starCount") + 1);
    UserInfoModel::Instance().Save();
  }
  Request("level_set_star");
  After(kExtraStarDelay, [this, stars] { PlayStarAni(stars); });
}

// The exchange sets the flag and hands back its old value, so the brushes are collected on the
// first press alone.
void GameSuccessWindow::OnClickContinueBtn() {
  // A second press gives up on an advertisement that has not begun.
  if (std::exchange(hasPressedContinue, true)) return Continue();
  brushes->Collect();
  const bool isAdDueHere = InsertAdConfigModel::Instance().InsertPlayAfterSuccess() && !KvConst::isInSideLevel;
  isAdDueHere ? PlayInsertVideo() : Continue();
}

void GameSuccessWindow::PlayInsertVideo() {
  const InterstitialAd ad{
      .placement = MainSuccesInsert, .window = "GameSuccessWindow", .onAnswer = [this] { Continue(); }};
  // When no advertisement starts playing, the window must go on by itself instead of waiting for
  // onAnswer.
  if (ad.Play(this) != InterstitialAd::Outcome::Playing) Continue();
}

void GameSuccessWindow::Continue() {
  // Both a second press and the advertisement's answer can lead here; whichever comes after the
  // window has closed does nothing.
  if (!isShown) return;
  UserInfoModel& user = UserInfoModel::Instance();
  if (KvConst::MainSurprisedBoxSwitch == kBoxOffered || KvConst::SideSurprisedBoxSwitch == kBoxOffered) {
    // The box window returns to the hall when it closes, so this branch does not call BackHall
    // itself.
    PopupWindow("ADSurprisedBoxGameOverWindow");
    // Both switches leave the offered state, whichever of them opened the box, so the next win
    // does not open it again.
    KvConst::MainSurprisedBoxSwitch = KvConst::SideSurprisedBoxSwitch = kBoxOpened;
  } else if (user.GetBool("isnew") && user.currentLevel() == 2) {
    EnterSecondLevel(user);
  } else {
    GameFacade::BackHall();
  }
  Close();
}

void GameSuccessWindow::OnClose() {
  // A window closed during the dance still listens for the notice.
  RemoveAllLister();
  VexraController& ads = VexraController::Instance();
  if (ads.BannerIsShow()) ads.hideBannerAd();
  ads.hideNativeFeedAd();
  sound->Stop();
}

}  // namespace tovik
