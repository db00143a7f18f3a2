#pragma once

#include <string>
#include <string_view>

#include "ads/service/ad_gates.h"
#include "ads/service/ad_loader.h"
#include "engine/core/math.h"
#include "framework/facade/singleton.h"

namespace tovik {

class AdsConfigModel;
struct UnitySDKNotification;

/// The game's one way to the native advertising service. It keeps each kind loaded, answers a request to play at once,
/// and tells the outcome later with the NOTICE_VEXRA_… notices. Ask a gate first (`AdGates`); for a rewarded video use
/// `RewardedAd`.
class VexraController final : public AdGates, public SingletonBase<VexraController> {
 public:
  enum class VexraInitState { None, Initing, Init_success, Init_fail };
  using VexraLoadState = AdLoader::State;
  using AdType = tovik::AdType;
  using BannerAdSizeType = tovik::BannerAdSizeType;
  using VexraErrorType = tovik::VexraErrorType;
  /// Where a feed advertisement stands on the screen, as the native layer takes it.
  struct NativeFeedFrameRect {
    float x = 0, y = 0, width = 0, height = 0;
  };

  VexraController();

  /// Listens to the service's events; must come before `SDKInterface::init`. A second call does nothing.
  /// The handlers of the 24 native advertising events, registered for `owner` (none: the controller itself).
  void RegisterNativeEvents(const void* owner = nullptr);
  /// Decides what is worth loading and asks for whatever of it is missing.
  void LoadAd();
  /// The player has moved to another layer, whose advertisements may differ.
  void OnUserLayerChange() { LoadAd(); }
  bool CanShowReward() const { return _canShowReward; }
  bool CanShowInterstitial() const { return _canShowInterstitial; }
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
  bool BannerIsShow() const { return _bannerIsShow; }

  /// Shows a feed advertisement, loading one first if need be; NOTICE_VEXRA_INFOAD_SUCCESS or …_FAIL follows. The
  /// centre and the size are fractions of the screen.
  void LoadNativeFeedAd(float x, float y, float width, float height);
  void ShowNativeFeedAd(float x, float y);
  void hideNativeFeedAd();

  /// The operating event of a loaded advertisement: at most 40 letters, digits and underscores.
  static std::string GetOperatingLog(std::string_view provider, std::string_view slotId) {
    return tovik::GetOperatingLog(provider, slotId);
  }

  /// What each kind holds, and its pending reload.
  VexraLoadState _vexraBannerAdLoadState() const { return banner.GetState(); }
  VexraInitState _vexraInitState() const { return initState; }
  VexraLoadState _vexraInterstitialLoadState() const { return interstitial.GetState(); }
  VexraLoadState _vexraNativeFeedLoadState() const { return nativeFeed.GetState(); }
  VexraLoadState _vexraRewardLoadState() const { return reward.GetState(); }
  const Timer& _loadBannerAdTimer() const { return banner.Retry(); }
  const Timer& _loadInterstitialTimer() const { return interstitial.Retry(); }
  const Timer& _loadNativeFeedTimer() const { return nativeFeed.Retry(); }
  const Timer& _loadRewardTimer() const { return reward.Retry(); }
  /// The video now playing was watched to its end.
  bool _rewardIsComplete() const { return video == Video::Completed; }
  /// Game time of the last load that a request to play started, for videos and interstitials.
  double rewardTime() const { return reward.LastDemand(); }
  double interstitialTime() const { return interstitial.LastDemand(); }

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

  bool IsInitialised() const { return initState == VexraInitState::Init_success; }
  AdsConfigModel& AdModel();

  AdLoader reward, interstitial, banner, nativeFeed;
  VexraInitState initState = VexraInitState::None;
  bool _bannerIsShow = false;
  std::string _bannerWindow;
  bool _canShowInterstitial = false, _canShowReward = false;
  std::string _curWindow;
  Timer _initTimer;
  BannerAdSizeType _lastBannerSizeType = BannerAdSizeType::BannerSizeUndefined;
  NativeFeedFrameRect _lastNativeFeedFrame;
  Video video = Video::None;
  AdsConfigModel* adModel = nullptr;
  bool isRegistered = false;
};

}  // namespace tovik
