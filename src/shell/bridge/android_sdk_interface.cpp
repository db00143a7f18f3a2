/*
 * Carries the game's requests to the Android side as static calls on a helper class found through
 * the current activity. Accounts, payments and the setup travel as one JSON text whose "cmd" names
 * the action; logs, advertisements and the rest call a helper method by name. Answers to commands
 * do not come back as return values but as messages, which OnCreate subscribes to and forwards to
 * the shared answer handler. Only the two text conversions return their result directly.
 */
#include "shell/bridge/android_sdk_interface.h"

#include "engine/storage/settings.h"
#include "shell/bridge/sdk_answers.h"
#include "shell/network/sdk_base_info.h"

namespace tovik {
namespace {

constexpr int kInitSdkEvent = 99990000;

// Returns a view of one of its arguments, so that text must outlive the result.
std::string_view Or(std::string_view text, std::string_view fallback) { return text.empty() ? fallback : text; }

/// Records the command's analytics event, without its token, then sends it.
void RecordAndCall(int eventId, const Json& command) {
  // The token is removed from a clone, because the command itself still has to deliver it to the
  // native layer.
  const Json record = command.Clone();
  record.Remove("token");
  androidSDKInterface::sendBiLog(eventId, record.Dump());
  androidSDKInterface::callSDKFunction(command);
}

/// Asks for the advertising service's own choice of slot.
Json DefaultSlot() { return Json::Null(); }

}  // namespace

TOVIK_COMPONENT(androidSDKInterface);

void androidSDKInterface::OnCreate() {
  NativeLayer::OnMessage(NativeLayer::kAnswerMessage).Add(this, [this](const std::string& message) {
    onSDKFunctionResponseBack(message);
  });
}

void androidSDKInterface::onSDKFunctionResponseBack(const std::string& message) {
  // The qualifier is needed: the bare name would find this method again and recurse without end.
  tovik::onSDKFunctionResponseBack(message);
}

// Looked up at the first call and kept for the life of the process. That call must therefore not
// come before the activity exists, and a later activity would not be noticed.
const NativeObject& androidSDKInterface::AndroidActivity() {
  static const NativeObject activity =
      NativeObject::FindClass(AndroidSDKClass::kPlayerClass).GetStatic("currentActivity");
  return activity;
}

const NativeObject& androidSDKInterface::AndroidFrameworkHelper() {
  // Uses the class of the activity that is actually running, which may be a subclass of
  // kPlayerClass with a helper field of its own.
  static const NativeObject helper =
      NativeObject::FindClass(AndroidActivity().ClassName()).GetStatic("currentFrameworkHelper");
  return helper;
}

// Discards whatever the Java method returns; the methods that need a text back use CallStaticText
// instead.
void androidSDKInterface::Call(std::string_view method, std::initializer_list<Json> arguments) {
  AndroidFrameworkHelper().CallStatic(method, arguments);
}

void androidSDKInterface::callSDKFunction(const Json& command) { Call("callSDKFunction", {command.Dump()}); }

void androidSDKInterface::login(std::string_view loginType) {
  // An empty type logs in as a guest, and the event records the type after that choice.
  RecordAndCall(BiEventTypeCommon::BI_LOGIN_START,
                Json::Object({{"cmd", "login"}, {"loginType", Or(loginType, "guest")}}));
}

void androidSDKInterface::loginByToken(std::string_view token, std::string_view loginType) {
  // Here an empty type means Facebook, not guest. The token goes to the native layer but not into
  // the event.
  RecordAndCall(BiEventTypeCommon::BI_LOGIN_START,
                Json::Object({{"cmd", "loginByToken"}, {"loginType", Or(loginType, "facebook")}, {"token", token}}));
}

void androidSDKInterface::bindAccount(std::string_view bindType, std::string_view userId) {
  // With either one missing, neither the event nor the command goes out, and the caller gets no
  // sign of it.
  if (bindType.empty() || userId.empty()) return;
  RecordAndCall(BiEventTypeCommon::BI_FK_ACCOUNT_BIND_START,
                Json::Object({{"cmd", "bindAccount"}, {"bindType", bindType}, {"userId", userId}}));
}

// Sent without an analytics event, unlike the login, link and charge commands.
void androidSDKInterface::getPayList() { callSDKFunction(Json::Object({{"cmd", "getPayList"}})); }

void androidSDKInterface::charge(std::string_view productId, std::string_view productName,
                                 std::string_view productPrice, std::string_view productCount, std::string_view payType,
                                 std::string_view extraData) {
  // Returns before anything is recorded, so a charge without a user id leaves no start event
  // behind.
  if (SDKBaseInfo::UserInfo::userId == 0) return;
  RecordAndCall(BiEventTypeCommon::BI_CHARGE_START,
                Json::Object({{"cmd", "charge"},
                              {"payType", Or(payType, "googleiab")},
                              {"productId", productId},
                              {"productName", productName},
                              {"productCount", productCount},
                              {"productPrice", productPrice},
                              {"userId", std::to_string(SDKBaseInfo::UserInfo::userId)},
                              {"gameId", std::to_string(SDKBaseInfo::SystemInfo::gameId)},
                              {"extraData", extraData}}));
}

void androidSDKInterface::initSDK() {
  RecordAndCall(kInitSdkEvent, Json::Object({{"cmd", "initSdk"},
                                             {"loginUrl", SDKBaseInfo::SystemInfo::loginUrl()},
                                             {"clientId", SDKBaseInfo::SystemInfo::clientId},
                                             {"gameId", std::to_string(SDKBaseInfo::SystemInfo::gameId)},
                                             {"biJsonLogServer", SDKBaseInfo::SystemInfo::biJsonLogServer()}}));
}

void androidSDKInterface::sendBiLog(int eventId, std::string_view json) {
  // An empty text is sent as null, so the method receives two arguments either way.
  Call("sendBiLog", {eventId, json.empty() ? Json::Null() : Json(json)});
}

void androidSDKInterface::sendBiLog(std::string_view name, std::string_view json) {
  // Here the argument is left out instead of sent as null, so the Java side needs SendOperatingLog
  // with one parameter and with two.
  if (json.empty()) {
    Call("SendOperatingLog", {name});
  } else {
    Call("SendOperatingLog", {name, json});
  }
}

void androidSDKInterface::sendFireBaseLog(std::string_view json) {
  Call("sendFireBaseLog", {json.empty() ? Json::Null() : Json(json)});
}

// The null slot still has to be passed, as it fills a parameter of the Java method. The play calls
// further down take no slot.
void androidSDKInterface::calSdkFunction_LoadRewardedVideo() { Call("LoadRewardAd", {DefaultSlot()}); }
void androidSDKInterface::calSdkFunction_PlayRewardedVideo() { Call("PlayRewardedVideo"); }
void androidSDKInterface::calSdkFunction_ReInitVexra() { Call("ReInitAdSdk"); }
void androidSDKInterface::calSdkFunction_LoadInterstitialVideo() { Call("LoadInterstitialAd", {DefaultSlot()}); }
void androidSDKInterface::calSdkFunction_PlayInterstitialVideo() { Call("PlayInterstitialVideo"); }

void androidSDKInterface::calSdkFunction_LoadBannerAd(int sizeType) { Call("LoadBanner", {sizeType, DefaultSlot()}); }

void androidSDKInterface::calSdkFunction_ShowBannerAd(std::string_view position) {
  Call("ShowBannerVideo", {position});
}

void androidSDKInterface::calSdkFunction_HideBannerAd() { Call("HideBannerVideo"); }

void androidSDKInterface::calSdkFunction_LoadNativeFeedAd(float x, float y, float width, float height,
                                                          bool showAfterLoad) {
  // Position and size are passed on unconverted, so the caller must already use the units the Java
  // side expects.
  Call("LoadNativeFeed", {x, y, width, height, showAfterLoad, DefaultSlot()});
}

void androidSDKInterface::calSdkFunction_ShowNativeFeedAd(float x, float y) { Call("ShowNativeFeed", {x, y}); }
void androidSDKInterface::calSdkFunction_HideNativeFeedAd() { Call("HideNativeFeed"); }

void androidSDKInterface::calSdkFunction_SurveyBean(std::string_view idNumber, std::string_view name) {
  // Goes straight to the helper and not through RecordAndCall, so the number and the name are not
  // put into an analytics event here.
  Call("SurveyBean", {idNumber, name});
}

void androidSDKInterface::calSdkFunction_IsPushPermission() { Call("IsPushPermission"); }
void androidSDKInterface::calSdkFunction_GetGoogleID() { Call("GetGoogleID"); }
// The argument is itself the name of the helper method to run, so it must match an existing static
// one without parameters.
void androidSDKInterface::calSdkFunction_TryBugly(std::string_view method) { Call(method); }

std::string androidSDKInterface::nicaiEncode(std::string_view text) {
  // Waits for the Java method and returns its text, unlike the commands, whose answers arrive
  // later as messages.
  return AndroidFrameworkHelper().CallStaticText("callNicaiEncode", {text});
}

std::string androidSDKInterface::nicaiDecode(std::string_view text) {
  return AndroidFrameworkHelper().CallStaticText("callNicaiDecode", {text});
}

Json androidSDKInterface::dictToMap(const std::map<std::string, std::string, std::less<>>& map) {
  const Json native = Json::Object();
  // Values stay text, so "1" does not become a number. An empty map gives an empty object, not
  // null.
  for (const auto& [key, value] : map) native.Set(key, value);
  return native;
}

}  // namespace tovik
