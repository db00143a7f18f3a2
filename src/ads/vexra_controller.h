#pragma once

#include <string>
#include <string_view>

#include "ads/service/ad_gates.h"
#include "ads/service/ad_loader.h"
#include "engine/core/math.h"
#include "framework/facade/singleton.h"

namespace tovik {

struct UnitySDKNotification;

/// The game's one way to the native advertising service. It keeps each kind loaded, answers a request to play at once,
/// and tells the outcome later with the NOTICE_VEXRA_… notices. Ask a gate first (`AdGates`); for a rewarded video use
/// `RewardedAd`.
class VexraController final : public AdGates, public Singleton<VexraController> {
 public:
  VexraController();

  /// Listens to the service's events; must come before `SDKInterface::init`. A second call does nothing.
  void RegisterNativeEvents();
  /// Decides what is worth loading and asks for whatever of it is missing.
  void LoadAd();
  bool CanShowReward() const { return canShowReward; }
  bool CanShowInterstitial() const { return canShowInterstitial; }
  void StartLoadReward();
  void StartLoadInterstitial();
  void StartLoadBanner(BannerAdSizeType size);

  /// `None` when it plays. Then NOTICE_VEXRA_REWARD_FAIL follows, or …_CLOSE, just after …_SUCCESS if it was watched to
  /// its end. `window` names the caller in analytics.
  VexraErrorType PlayReward(std::string_view window);
  /// `None` when it plays. Then NOTICE_VEXRA_INTERSTITIAL_FAIL follows, or …_CLOSE twice: at its start and at its end.
  VexraErrorType PlayInterstitial();

  void LoadBannerAd(BannerAdSizeType size);
  /// Does nothing unless one is loaded.
  void ShowBannerAd(std::string_view position);
  /// `ShowBannerAd` at `adPos` ("bottom") if the gate of the placement `windowName` allows it.
  void CheckAndShowBannerAd(std::string_view adPos, std::string_view windowName);
  /// Counts as a view even when no banner is showing.
  void hideBannerAd();
  bool BannerIsShow() const { return bannerIsShow; }

  /// Shows a feed advertisement, loading one first if need be; NOTICE_VEXRA_INFOAD_SUCCESS or …_FAIL follows. The
  /// centre and the size are fractions of the screen.
  void LoadNativeFeedAd(float x, float y, float width, float height);
  void ShowNativeFeedAd(float x, float y);
  void hideNativeFeedAd();

 private:
  enum class Video { None, Playing, Completed };

  /// Starts the loaded advertisement of that kind, or says why not.
  VexraErrorType Play(AdLoader& loader, void (*play)());

  void OnInitSuccess();
  void OnInitFail();

  void OnRewardLoadSuccess(const UnitySDKNotification& event);
  void OnRewardLoadFail();
  void OnRewardCompleted();
  void OnRewardClose();
  void OnRewardPlayError();
  void OnRewardClick();
  /// The service says that a video has begun; nothing follows from it.
  void OnRewardStart() {}

  void OnInterstitialLoadSuccess(const UnitySDKNotification& event);
  void OnInterstitialLoadFail();
  void OnInterstitialPlayStart();
  void OnInterstitialClose();
  void OnInterstitialPlayError();

  void OnBannerAdLoadSuccess(const UnitySDKNotification& event);
  void OnBannerAdLoadFail();
  void OnBannerAdShow();
  void OnBannerAdClicked();
  void OnBannerAdClose();

  void OnNativeFeedLoadSuccess(const UnitySDKNotification& event);
  void OnNativeFeedLoadFail();
  void OnNativeFeedShow();
  void OnNativeFeedClose();
  /// The player has tapped the feed, which the service follows up itself.
  void OnNativeFeedClicked() {}

  AdLoader reward, interstitial, banner, nativeFeed;
  bool isRegistered = false, isInitialised = false;
  Timer initTimer;
  bool canShowReward = false, canShowInterstitial = false;

  Video video = Video::None;
  std::string curWindow;

  BannerAdSizeType lastBannerSizeType = BannerAdSizeType::BannerSizeUndefined;
  std::string bannerWindow;
  bool bannerIsShow = false;

  Vec2 feedCentre, feedSize;
};

}  // namespace tovik
