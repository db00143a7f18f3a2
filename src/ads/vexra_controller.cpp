#include "ads/vexra_controller.h"

#include <utility>

#include "framework/bus/event_manager.h"
#include "framework/constants/notices/device.h"
#include "shell/bridge/sdk_interface.h"
#include "shell/bridge/unity_sdk_notification_center.h"

namespace tovik {
namespace {

constexpr float kReinitSeconds = 5;

}  // namespace

VexraController::VexraController()
    : reward("reward", &SDKInterface::loadRewardvideo),
      interstitial("interstitial", &SDKInterface::loadInterstitialVideo),
      banner("bannerAd", [this] { LoadBannerAd(lastBannerSizeType); }),
      nativeFeed("nativeFeed", [this] {
        SDKInterface::loadNativeFeedAd(feedCentre.x, feedCentre.y, feedSize.x, feedSize.y, false);
      }) {}

void VexraController::RegisterNativeEvents() {
  using Type = UnitySDKEventType;
  using Self = VexraController;
  if (std::exchange(isRegistered, true)) return;

  const auto on = [this]<class... Parameter>(const char* name, void (Self::*handler)(Parameter...)) {
    UnitySDKNotificationCenter::defaultCenter().addEventLisener(
        name, this, [this, handler]([[maybe_unused]] const UnitySDKNotification& event) {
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
  initTimer.Cancel();
  if (!std::exchange(isInitialised, true)) LoadAd();
  RegisterListener(NOTICE_USERLAYER_CHANGE, this, &VexraController::LoadAd);
}

void VexraController::OnInitFail() {
  initTimer.Cancel();
  if (!isInitialised) initTimer = RetryAfter(kReinitSeconds, &SDKInterface::reInitVexra);
}

void VexraController::LoadAd() {
  canShowReward = CheckCanLoadAd(AdType::Incentive);
  canShowInterstitial = CheckCanLoadAd(AdType::Insert);
  if (canShowReward) StartLoadReward();
  if (canShowInterstitial) StartLoadInterstitial();
  StartLoadBanner(BannerAdSizeType::BannerLargerSizeCN);
  feedCentre = feedSize = {};
}

void VexraController::StartLoadReward() {
  if (isInitialised && reward.IsIdle()) SDKInterface::loadRewardvideo();
}

void VexraController::StartLoadInterstitial() {
  if (isInitialised && interstitial.IsIdle()) SDKInterface::loadInterstitialVideo();
}

void VexraController::StartLoadBanner(BannerAdSizeType size) {
  if (isInitialised && banner.IsIdle()) LoadBannerAd(size);
}

}  // namespace tovik
