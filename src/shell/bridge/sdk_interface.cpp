/*
 * Forwards the game's calls to the Android bridge, one bridge call for each, with the arguments
 * unchanged. Only init holds state and an order of its own: it creates the shared objects and then
 * starts the native layer, once per run. Defaults for empty arguments and checks on them are not
 * applied here but left to the bridge.
 */
#include "shell/bridge/sdk_interface.h"

#include <utility>

#include "platform/native_layer.h"
#include "shell/bridge/android_sdk_interface.h"
#include "shell/network/sdk_base_info.h"

namespace tovik {

using Bridge = androidSDKInterface;

void SDKInterface::init() {
  static bool connected = false;
  // The flag is set before the work begins, so a call that arrives while init is still running
  // also returns here.
  if (std::exchange(connected, true)) return;
  SDKBaseInfo::Instance();
  // The native layer addresses its answers to this object by name, so it is created before the
  // native layer starts.
  Bridge::Instance();
  // GetServer is handed over as a function and is not called here.
  NativeLayer::Start(&SDKBaseInfo::GetServer);
}

void SDKInterface::login(std::string_view loginType) { Bridge::login(loginType); }

void SDKInterface::loginByToken(std::string_view token, std::string_view loginType) {
  Bridge::loginByToken(token, loginType);
}

void SDKInterface::bindAccount(std::string_view bindType, std::string_view userId) {
  Bridge::bindAccount(bindType, userId);
}

void SDKInterface::GetPayList() { Bridge::getPayList(); }

// All six arguments are text, so the compiler does not notice two that are swapped; keep the order
// the same in both lists.
void SDKInterface::charge(std::string_view productId, std::string_view productName, std::string_view productPrice,
                          std::string_view productCount, std::string_view payType, std::string_view extraData) {
  Bridge::charge(productId, productName, productPrice, productCount, payType, extraData);
}

// The bridge has two overloads of sendBiLog: a number as the first argument picks this one, a text
// the one used by SendOperatingLog.
void SDKInterface::sendBiLog(int eventId, std::string_view json) { Bridge::sendBiLog(eventId, json); }

void SDKInterface::SendOperatingLog(std::string_view name, std::string_view json) { Bridge::sendBiLog(name, json); }

void SDKInterface::reInitVexra() { Bridge::calSdkFunction_ReInitVexra(); }
void SDKInterface::loadRewardvideo() { Bridge::calSdkFunction_LoadRewardedVideo(); }
void SDKInterface::playRewardvideo() { Bridge::calSdkFunction_PlayRewardedVideo(); }
void SDKInterface::loadInterstitialVideo() { Bridge::calSdkFunction_LoadInterstitialVideo(); }
void SDKInterface::playInterstitialVideo() { Bridge::calSdkFunction_PlayInterstitialVideo(); }
void SDKInterface::loadBannerAd(int sizeType) { Bridge::calSdkFunction_LoadBannerAd(sizeType); }
void SDKInterface::showBannerAd(std::string_view position) { Bridge::calSdkFunction_ShowBannerAd(position); }
void SDKInterface::hideBannerAd() { Bridge::calSdkFunction_HideBannerAd(); }

// The fractions go on unconverted: x and y of 0.5 put the centre of the ad at the middle of the
// screen.
void SDKInterface::loadNativeFeedAd(float x, float y, float width, float height, bool showAfterLoad) {
  Bridge::calSdkFunction_LoadNativeFeedAd(x, y, width, height, showAfterLoad);
}

void SDKInterface::showNativeFeedAd(float x, float y) { Bridge::calSdkFunction_ShowNativeFeedAd(x, y); }
void SDKInterface::hideNativeFeedAd() { Bridge::calSdkFunction_HideNativeFeedAd(); }

void SDKInterface::SurveyBean(std::string_view idNumber, std::string_view name) {
  Bridge::calSdkFunction_SurveyBean(idNumber, name);
}

void SDKInterface::IsPushPermission() { Bridge::calSdkFunction_IsPushPermission(); }
void SDKInterface::GetGoogleID() { Bridge::calSdkFunction_GetGoogleID(); }
void SDKInterface::TryBuglyFunction(std::string_view method) { Bridge::calSdkFunction_TryBugly(method); }

}  // namespace tovik
