#pragma once

#include <string_view>

namespace tovik {

/// The game's calls into the native layer. Each returns at once; answers come on a later frame, as events of
/// `UnitySDKNotificationCenter`, or not at all. Tokens, names and ID numbers reach no analytics record.
class SDKInterface {
 public:
  /// Connects the answers and lets the native layer start its advertising service. A second call does nothing.
  static void init();

  /// An empty type means "guest".
  static void login(std::string_view loginType = {});
  /// An empty type means "facebook".
  static void loginByToken(std::string_view token, std::string_view loginType = {});
  /// Does nothing unless both are given.
  static void bindAccount(std::string_view bindType, std::string_view userId);
  static void GetPayList();
  /// Does nothing while nobody is logged in. `extraData` is the server's order number.
  static void charge(std::string_view productId, std::string_view productName, std::string_view productPrice,
                     std::string_view productCount, std::string_view payType = {}, std::string_view extraData = "null");

  /// A record as it is, without the shared keys of `BIClientLog`.
  static void sendBiLog(int eventId, std::string_view json = {});
  static void SendOperatingLog(std::string_view name, std::string_view json = {});

  static void reInitVexra();
  static void loadRewardvideo();
  static void playRewardvideo();
  static void loadInterstitialVideo();
  static void playInterstitialVideo();
  static void loadBannerAd(int sizeType);
  static void showBannerAd(std::string_view position);
  static void hideBannerAd();
  /// The centre and the size are fractions of the screen.
  static void loadNativeFeedAd(float x, float y, float width, float height, bool showAfterLoad);
  static void showNativeFeedAd(float x, float y);
  static void hideNativeFeedAd();

  /// The real-name check.
  static void SurveyBean(std::string_view idNumber, std::string_view name);
  static void IsPushPermission();
  static void GetGoogleID();
  /// Runs a crash-report test: "TryJavaCrash", "TryANRCrash" or "TryNativeCrash".
  static void TryBuglyFunction(std::string_view method);

  // The native layer has no counterpart of these; they do nothing.
  static void exitGame() {}
  static void setAdsLog(bool) {}
  static void resetUserCertification(std::string_view, std::string_view) {}
  static void getUserCertificationInfo() {}
  static void updateUserCertificationInfo() {}
  static void setSplashScreenState(bool) {}
  static void IsInstallWX() {}
  static void PhoneVersion() {}
  static void Share(std::string_view, std::string_view) {}
};

/// Where the facade stands among the game's scripts.
namespace Script::Sdk {
using tovik::SDKInterface;
}

}  // namespace tovik
