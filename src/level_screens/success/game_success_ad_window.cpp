/*
 * Extends the success window with a feed ad and a short wait before its buttons appear. When the
 * base window starts its content, the ad is requested and the countdown begins. The two run
 * independently, so the buttons come after three seconds whether or not an ad arrives. The ad's
 * outcome comes back as a notice.
 */
#include "level_screens/success/game_success_ad_window.h"

#include "ads/analytics/bi_client_log.h"
#include "ads/config/ads_config_model.h"
#include "ads/vexra_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/level_state.h"
#include "framework/constants/notices/ads.h"

namespace tovik {
namespace {

constexpr float kMascotExitTime = 3;
constexpr int kCountdownSeconds = 3;

}  // namespace

TOVIK_WINDOW(GameSuccessAdWindow);

void GameSuccessAdWindow::Bind(Binder& bind) {
  GameSuccessWindow::Bind(bind);
  bind("adFrame", adFrame);
  bind("tovikImage", tovikImage);
  bind("closeBtn", closeBtn);
  bind("continueBtn", continueBtn);
  bind("countdown", countdown);
  bind("closeBtntext", closeBtntext);
  bind("closeBtnMask", closeBtnMask);
}

void GameSuccessAdWindow::OnShow(const Args& args) {
  GameSuccessWindow::OnShow(args);
  // Without an argument the mascot is hidden.
  tovikDanceTrans->SetActive(args.GetOr(0, false));
}

void GameSuccessAdWindow::SetTovikDanceMoveAni() {
  tween::LocalMove(tovikDanceTrans, endTrans->LocalPosition(), kMascotExitTime).OnComplete(this, [this] {
    sound->Stop();
    tovikDanceTrans->SetActive(false);
  });
}

void GameSuccessAdWindow::StartShowContent() {
  GameSuccessWindow::StartShowContent();
  LoadFeedAd();
  time0 = Clock::Time();
  StartCountdown();
}

void GameSuccessAdWindow::LoadFeedAd() {
  // Both listeners are in place before the request, so that an answer given at once is not missed.
  Listen(NOTICE_VEXRA_INFOAD_SUCCESS, &GameSuccessAdWindow::OnPlayInfoAdSuccess);
  Listen(NOTICE_VEXRA_INFOAD_FAIL, &GameSuccessAdWindow::OnPlayInfoAdFail);
  const Rect inWorld = adFrame->WorldRect();
  // The ad is placed in viewport terms, as a centre and a size: corners at (0.1, 0.2) and (0.9,
  // 0.5) give centre (0.5, 0.35) and size (0.8, 0.3).
  const Rect frame{Camera::WorldToViewport(inWorld.min), Camera::WorldToViewport(inWorld.max)};
  VexraController::Instance().LoadNativeFeedAd(frame.Center().x, frame.Center().y, frame.Size().x, frame.Size().y);
}

void GameSuccessAdWindow::OnPlayInfoAdFail() { BIClientLog::PLAY_InfoAD_Fail(kName); }

void GameSuccessAdWindow::OnPlayInfoAdSuccess() {
  using namespace KvConst::ADInfo;
  // The picture gives way only to an ad that has loaded; after a failure it stays in the frame.
  tovikImage->SetActive(false);
  GetModel<AdsConfigModel>().AddIncentiveUseTime(KvConst::isInSideLevel ? SideLevelSuccessWindowInfo
                                                                        : MainSuccessWindowInfo);
  BIClientLog::PLAY_InfoAD_SUCCESS(kName);
}

void GameSuccessAdWindow::StartCountdown() {
  const auto showButtons = [this] {
    closeBtn->SetActive(true);
    continueBtn->SetActive(true);
    countdown->SetActive(false);
  };
  const auto showTime = [this](float elapsed) {
    // At 1.4 seconds the text is 3 - 1 = 2 and the mask is filled to 0.6; the mask empties once in
    // each second.
    closeBtntext->SetText(kCountdownSeconds - static_cast<int>(elapsed));
    closeBtnMask->SetFill(1 - std::fmod(elapsed, 1.f));
  };
  // Draws the starting state, 3 with a full mask, without waiting for the timer's first update.
  showTime(0);
  Timer::Register({.duration = kCountdownSeconds, .owner = this, .onComplete = showButtons, .onUpdate = showTime});
}

}  // namespace tovik
