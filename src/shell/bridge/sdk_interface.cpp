#include "shell/bridge/sdk_interface.h"

#include <utility>

#include "platform/native_layer.h"
#include "shell/bridge/sdk_answers.h"
#include "shell/network/sdk_base_info.h"

namespace tovik {
namespace {

std::string_view Or(std::string_view text, std::string_view fallback) { return text.empty() ? fallback : text; }

void callSDKFunction(const Json& command) { NativeLayer::Call("callSDKFunction", {command.Dump()}); }

void RecordAndCall(int eventId, const Json& command) {
  const Json record = command.Clone();
  record.Remove("token");
  SDKInterface::sendBiLog(eventId, record.Dump());
  callSDKFunction(command);
}

/// Asks for the advertising service's own choice of slot.
Json DefaultSlot() { return Json::Null(); }

}  // namespace

void SDKInterface::init() {
  static bool connected = false;
  if (std::exchange(connected, true)) return;
  SDKBaseInfo::Instance();
  NativeLayer::OnMessage(NativeLayer::kAnswerMessage).Add(kNoOwner, &onSDKFunctionResponseBack);
  NativeLayer::Start(&SDKBaseInfo::GetServer);
}

void SDKInterface::login(std::string_view loginType) {
  RecordAndCall(BiEventTypeCommon::BI_LOGIN_START,
                Json::Object({{"cmd", "login"}, {"loginType", Or(loginType, "guest")}}));
}

void SDKInterface::loginByToken(std::string_view token, std::string_view loginType) {
  RecordAndCall(BiEventTypeCommon::BI_LOGIN_START,
                Json::Object({{"cmd", "loginByToken"}, {"loginType", Or(loginType, "facebook")}, {"token", token}}));
}

void SDKInterface::bindAccount(std::string_view bindType, std::string_view userId) {
  if (bindType.empty() || userId.empty()) return;
  RecordAndCall(BiEventTypeCommon::BI_FK_ACCOUNT_BIND_START,
                Json::Object({{"cmd", "bindAccount"}, {"bindType", bindType}, {"userId", userId}}));
}

void SDKInterface::GetPayList() { callSDKFunction(Json::Object({{"cmd", "getPayList"}})); }

void SDKInterface::charge(std::string_view productId, std::string_view productName, std::string_view productPrice,
                          std::string_view productCount, std::string_view payType, std::string_view extraData) {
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

void SDKInterface::sendBiLog(int eventId, std::string_view json) {
  NativeLayer::Call("sendBiLog", {eventId, json.empty() ? Json::Null() : Json(json)});
}

void SDKInterface::SendOperatingLog(std::string_view name, std::string_view json) {
  if (json.empty()) {
    NativeLayer::Call("SendOperatingLog", {name});
  } else {
    NativeLayer::Call("SendOperatingLog", {name, json});
  }
}

void SDKInterface::reInitVexra() { NativeLayer::Call("ReInitAdSdk"); }
void SDKInterface::loadRewardvideo() { NativeLayer::Call("LoadRewardAd", {DefaultSlot()}); }
void SDKInterface::playRewardvideo() { NativeLayer::Call("PlayRewardedVideo"); }
void SDKInterface::loadInterstitialVideo() { NativeLayer::Call("LoadInterstitialAd", {DefaultSlot()}); }
void SDKInterface::playInterstitialVideo() { NativeLayer::Call("PlayInterstitialVideo"); }
void SDKInterface::loadBannerAd(int sizeType) { NativeLayer::Call("LoadBanner", {sizeType, DefaultSlot()}); }
void SDKInterface::showBannerAd(std::string_view position) { NativeLayer::Call("ShowBannerVideo", {position}); }
void SDKInterface::hideBannerAd() { NativeLayer::Call("HideBannerVideo"); }

void SDKInterface::loadNativeFeedAd(float x, float y, float width, float height, bool showAfterLoad) {
  NativeLayer::Call("LoadNativeFeed", {x, y, width, height, showAfterLoad, DefaultSlot()});
}

void SDKInterface::showNativeFeedAd(float x, float y) { NativeLayer::Call("ShowNativeFeed", {x, y}); }
void SDKInterface::hideNativeFeedAd() { NativeLayer::Call("HideNativeFeed"); }

void SDKInterface::SurveyBean(std::string_view idNumber, std::string_view name) {
  NativeLayer::Call("SurveyBean", {idNumber, name});
}

void SDKInterface::IsPushPermission() { NativeLayer::Call("IsPushPermission"); }
void SDKInterface::GetGoogleID() { NativeLayer::Call("GetGoogleID"); }
void SDKInterface::TryBuglyFunction(std::string_view method) { NativeLayer::Call(method); }

}  // namespace tovik
