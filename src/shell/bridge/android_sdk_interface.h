#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "framework/facade/singleton.h"
#include "platform/native_layer.h"

namespace tovik {

/// The bridge's own object, which the native layer addresses its answers to by name, and which makes every call into
/// the native layer: a static call by name on the framework object. Each call returns at once; answers come on a
/// later frame, or not at all.
class androidSDKInterface final : public MonoSingleton<androidSDKInterface> {
 public:
  /// The name the native layer sends its answers to.
  static constexpr char kObjectName[] = "androidSDKInterface";

  /// The one in the scene, or one on a new object of that name kept across scenes.
  static Ref<androidSDKInterface> Instance() { return MonoSingleton::Instance(kObjectName, {}); }

  /// The running activity, as the engine's player class exposes it; found on first use.
  static const NativeObject& AndroidActivity();
  /// The native layer's framework object, in the activity class's static "currentFrameworkHelper".
  static const NativeObject& AndroidFrameworkHelper();

  /// The account and payment commands, as JSON texts through "callSDKFunction".
  static void callSDKFunction(const Json& command);
  static void login(std::string_view loginType);
  static void loginByToken(std::string_view token, std::string_view loginType);
  static void bindAccount(std::string_view bindType, std::string_view userId);
  static void getPayList();
  static void charge(std::string_view productId, std::string_view productName, std::string_view productPrice,
                     std::string_view productCount, std::string_view payType, std::string_view extraData);
  /// Starts the native services with the addresses of the client identity.
  static void initSDK();

  static void sendBiLog(int eventId, std::string_view json);
  static void sendBiLog(std::string_view name, std::string_view json);
  static void sendFireBaseLog(std::string_view json);

  static void calSdkFunction_LoadRewardedVideo();
  static void calSdkFunction_PlayRewardedVideo();
  static void calSdkFunction_ReInitVexra();
  static void calSdkFunction_LoadInterstitialVideo();
  static void calSdkFunction_PlayInterstitialVideo();
  static void calSdkFunction_LoadBannerAd(int sizeType);
  static void calSdkFunction_ShowBannerAd(std::string_view position);
  static void calSdkFunction_HideBannerAd();
  static void calSdkFunction_LoadNativeFeedAd(float x, float y, float width, float height, bool showAfterLoad);
  static void calSdkFunction_ShowNativeFeedAd(float x, float y);
  static void calSdkFunction_HideNativeFeedAd();
  static void calSdkFunction_SurveyBean(std::string_view idNumber, std::string_view name);
  static void calSdkFunction_IsPushPermission();
  static void calSdkFunction_GetGoogleID();
  static void calSdkFunction_TryBugly(std::string_view method);

  /// The native layer's own cipher of a text, both ways.
  static std::string nicaiEncode(std::string_view text);
  static std::string nicaiDecode(std::string_view text);
  /// A text-to-text map as the native side takes one.
  static Json dictToMap(const std::map<std::string, std::string, std::less<>>& map);

  // The analytics go to the native layer's own store, so these have nothing to do.
  static void initBiServer() {}
  static void setBiStorage(std::string_view) {}
  static std::vector<std::string> getBiStorage() { return {}; }
  static void sendCacheBiLog() {}
  static std::string networkState() { return {}; }

  /// The engine message by which the native layer answers.
  void onSDKFunctionResponseBack(const std::string& message);

 private:
  void OnCreate() override;

  static void Call(std::string_view method, std::initializer_list<Json> arguments = {});
};

/// Where the bridge's own object stands, beside the client identity.
namespace sdkMediaInterface {
using tovik::androidSDKInterface;
}

}  // namespace tovik
