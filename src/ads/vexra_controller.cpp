/*
 * Connects the native advertising service to one loader for each kind of advertisement. Events
 * from the notification center reach the handlers registered here, and the initialisation events
 * decide when loading may begin: until success is reported, the StartLoad methods do nothing.
 * After that LoadAd runs at once, and again whenever the player's layer changes. A failed start is
 * tried again on a timer.
 */
#include "ads/vexra_controller.h"

#include <utility>

#include "ads/config/ads_config_model.h"
#include "framework/bus/event_manager.h"
#include "framework/constants/notices/device.h"
#include "framework/facade/unity_facade.h"
#include "shell/bridge/sdk_interface.h"
#include "shell/bridge/unity_sdk_notification_center.h"

namespace tovik {
namespace {

constexpr float kReinitSeconds = 5;

}  // namespace

// Each loader gets the request that its retries repeat. Those of the banner and the feed read the
// last size or frame when they run, not when they are built, so a retry asks for what was wanted
// last. They hold `this`, so the controller must stay where it is in memory.
VexraController::VexraController()
    : reward("reward", &SDKInterface::loadRewardvideo),
      interstitial("interstitial", &SDKInterface::loadInterstitialVideo),
      banner("bannerAd", [this] { LoadBannerAd(_lastBannerSizeType); }),
      nativeFeed("nativeFeed", [this] {
        const NativeFeedFrameRect& frame = _lastNativeFeedFrame;
        SDKInterface::loadNativeFeedAd(frame.x, frame.y, frame.width, frame.height, false);
      }) {}

void VexraController::RegisterNativeEvents(const void* owner) {
  using Type = UnitySDKEventType;
  using Self = VexraController;
  if (std::exchange(isRegistered, true)) return;

  const void* target = owner ? owner : this;
  // The parameter list is deduced from the handler. For `OnRewardClose()` the pack is empty and
  // the event is dropped; for `OnRewardLoadSuccess(const UnitySDKNotification&)` it holds one type
  // and the event is passed on.
  const auto on = [this, target]<class... Parameter>(const char* name, void (Self::*handler)(Parameter...)) {
    UnitySDKNotificationCenter::defaultCenter().addEventLisener(
        name, target, [this, handler]([[maybe_unused]] const UnitySDKNotification& event) {
          (this->*handler)(static_cast<Parameter>(event)...);
        });
  };
  on(Type::VEXRA_INIT_SUCCESS, &Self::OnInitSuccess);
  on(Type::VEXRA_INIT_FAIL, &Self::OnInitFail);
  on(Type::VEXRA_REWARD_LOAD_SUCCESS, &Self::OnRewardLoadSuccess);
  on(Type::VEXRA_REWARD_LOAD_FAIL, &Self::OnRewardLoadFail);
  on(Type::VEXRA_REWARD_PLAYBACK_ERROR, &Self::OnRewardPlayError);
  on(Type::VEXRA_REWARD_CLOSED, &Self::OnRewardClose);
  on(Type::VEXRA_REWARD_COMPLETED, &Self::OnRewardCompleted);
  on(Type::VEXRA_REWARD_CLICK, &Self::OnRewardClick);
  on(Type::VEXRA_REWARD_START, &Self::OnRewardStart);
  on(Type::VEXRA_INTERSTITIAL_LOAD_SUCCESS, &Self::OnInterstitialLoadSuccess);
  on(Type::VEXRA_INTERSTITIAL_LOAD_FAIL, &Self::OnInterstitialLoadFail);
  on(Type::VEXRA_INTERSTITIAL_PLAY_START, &Self::OnInterstitialPlayStart);
  on(Type::VEXRA_INTERSTITIAL_PLAYBACK_ERROR, &Self::OnInterstitialPlayError);
  on(Type::VEXRA_INTERSTITIAL_CLOSED, &Self::OnInterstitialClose);
  on(Type::VEXRA_BANNERAD_LOAD_SUCCESS, &Self::OnBannerAdLoadSuccess);
  on(Type::VEXRA_BANNERAD_LOAD_FAILED, &Self::OnBannerAdLoadFail);
  on(Type::VEXRA_BANNERAD_WILL_SHOW, &Self::OnBannerAdShow);
  on(Type::VEXRA_BANNERAD_CLICKED, &Self::OnBannerAdClicked);
  on(Type::VEXRA_BANNERAD_CLOSED, &Self::OnBannerAdClose);
  on(Type::VEXRA_NATIVEFEED_LOAD_SUCCESS, &Self::OnNativeFeedLoadSuccess);
  on(Type::VEXRA_NATIVEFEED_LOAD_FAILED, &Self::OnNativeFeedLoadFail);
  on(Type::VEXRA_NATIVEFEED_WILL_SHOW, &Self::OnNativeFeedShow);
  on(Type::VEXRA_NATIVEFEED_CLICKED, &Self::OnNativeFeedClicked);
  on(Type::VEXRA_NATIVEFEED_DISLIKE, &Self::OnNativeFeedClose);
}

void VexraController::OnInitSuccess() {
  _initTimer.Cancel();
  if (!IsInitialised()) {
    // Must come before LoadAd, whose loads all test it.
    initState = VexraInitState::Init_success;
    LoadAd();
  }
  // The service may report success again after a new start.
  RemoveListener(NOTICE_USERLAYER_CHANGE, this);
  RegisterListener(NOTICE_USERLAYER_CHANGE, this, &VexraController::OnUserLayerChange);
}

void VexraController::OnInitFail() {
  _initTimer.Cancel();
  if (IsInitialised()) return;
  initState = VexraInitState::Init_fail;
  // Each failure starts the wait afresh: with failures at 0 s and 3 s, the service is started
  // again at 8 s.
  _initTimer = RetryAfter(kReinitSeconds, &SDKInterface::reInitVexra);
}

AdsConfigModel& VexraController::AdModel() {
  if (!adModel) adModel = &GetModel<AdsConfigModel>();
  return *adModel;
}

void VexraController::LoadAd() {
  // Both flags are renewed on every call, for CanShowReward and CanShowInterstitial to read. One
  // that turns false stops new loads here but leaves a loaded advertisement in place.
  _canShowReward = CheckCanLoadAd(AdType::Incentive);
  _canShowInterstitial = CheckCanLoadAd(AdType::Insert);
  if (_canShowReward) StartLoadReward();
  if (_canShowInterstitial) StartLoadInterstitial();
  StartLoadBanner(BannerAdSizeType::BannerLargerSizeCN);
  _lastNativeFeedFrame = {};
}

// A kind whose load has failed is not idle, so it is left to its own retry timer.
void VexraController::StartLoadReward() {
  if (IsInitialised() && reward.IsIdle()) SDKInterface::loadRewardvideo();
}

void VexraController::StartLoadInterstitial() {
  if (IsInitialised() && interstitial.IsIdle()) SDKInterface::loadInterstitialVideo();
}

void VexraController::StartLoadBanner(BannerAdSizeType size) {
  if (IsInitialised() && banner.IsIdle()) LoadBannerAd(size);
}

}  // namespace tovik
