// Banners and feed advertisements, which share the screen with the game.

#include "ads/analytics/bi_client_log.h"
#include "ads/config/ads_config_model.h"
#include "ads/vexra_controller.h"
#include "framework/constants/notices/ads.h"
#include "shell/bridge/sdk_interface.h"
#include "shell/bridge/unity_sdk_notification_center.h"

namespace tovik {

// The size is kept because the banner's own request, used for retries and after a close, reads it
// again.
void VexraController::LoadBannerAd(BannerAdSizeType size) {
  _lastBannerSizeType = size;
  SDKInterface::loadBannerAd(static_cast<int>(size));
}

void VexraController::ShowBannerAd(std::string_view position) {
  if (IsInitialised() && banner.IsReady()) SDKInterface::showBannerAd(position);
}

void VexraController::CheckAndShowBannerAd(std::string_view adPos, std::string_view windowName) {
  if (!CheckCanShowBannerAd(windowName)) return;
  ShowBannerAd(adPos);
  _bannerWindow = windowName;
}

void VexraController::hideBannerAd() {
  SDKInterface::hideBannerAd();
  // Must come before OnBannerAdClose: its LoadIfIdle loads the next banner only once this one is
  // marked as used.
  banner.Use();
  OnBannerAdClose();
}

void VexraController::OnBannerAdLoadSuccess(const UnitySDKNotification& event) {
  BIClientLog::LOAD_BANNER_AD_SUCCESS();
  banner.OnLoaded(event.UserInfo);
}

void VexraController::OnBannerAdLoadFail() {
  BIClientLog::LOAD_BANNER_AD_FAIL();
  banner.OnFailed();
}

void VexraController::OnBannerAdShow() {
  BIClientLog::SHOW_BANNER_AD(_bannerWindow);
  _bannerIsShow = true;
  // The use is counted when the service says that the banner shows, not when it was asked for, and
  // only for a named placement.
  if (!_bannerWindow.empty()) AdModel().AddBannerUseTime(_bannerWindow);
}

void VexraController::OnBannerAdClicked() { BIClientLog::CLICK_BANNER_AD(_bannerWindow); }

void VexraController::OnBannerAdClose() {
  BIClientLog::HIDE_BANNER_AD(_bannerWindow);
  _bannerIsShow = false;
  banner.LoadIfIdle();
  banner.CountView();
}

void VexraController::LoadNativeFeedAd(float x, float y, float width, float height) {
  const NativeFeedFrameRect& last = _lastNativeFeedFrame;
  const bool fits = std::trunc(width) == std::trunc(last.width) && std::trunc(height) == std::trunc(last.height);
  if (nativeFeed.IsReady() && fits) return SDKInterface::showNativeFeedAd(x, y);
  _lastNativeFeedFrame = {x, y, width, height};
  // The request runs before Load returns and is not kept, so it may hold the arguments by
  // reference. A retry after a failure uses the constructor's request instead, which takes the
  // frame stored above and passes false as its last argument.
  nativeFeed.Load([&] { SDKInterface::loadNativeFeedAd(x, y, width, height, true); });
}

void VexraController::ShowNativeFeedAd(float x, float y) {
  if (IsInitialised() && nativeFeed.IsReady()) SDKInterface::showNativeFeedAd(x, y);
}

void VexraController::hideNativeFeedAd() {
  BIClientLog::HIDE_NATIVEFEED_AD();
  SDKInterface::hideNativeFeedAd();
  OnNativeFeedClose();
}

void VexraController::OnNativeFeedLoadSuccess(const UnitySDKNotification& event) {
  BIClientLog::LOAD_NATIVEFEED_AD_SUCCESS();
  // The feed counts as loaded either way, but listeners hear of it here only while the game server
  // is connected.
  if (nativeFeed.OnLoaded(event.UserInfo)) SendNotification(NOTICE_VEXRA_INFOAD_SUCCESS);
}

void VexraController::OnNativeFeedLoadFail() {
  BIClientLog::LOAD_NATIVEFEED_AD_FAIL();
  nativeFeed.OnFailed();
  SendNotification(NOTICE_VEXRA_INFOAD_FAIL);
}

void VexraController::OnNativeFeedShow() {
  BIClientLog::SHOW_NATIVEFEED_AD();
  SendNotification(NOTICE_VEXRA_INFOAD_SUCCESS);
}

void VexraController::OnNativeFeedClose() {
  // Loads without asking whether the loader is idle: showing a feed does not mark it as used, so
  // LoadIfIdle would find it still loaded and do nothing.
  nativeFeed.Load();
  nativeFeed.CountView();
}

}  // namespace tovik
