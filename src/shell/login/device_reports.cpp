/*
 * Handles three native events about the device: its Google id, its notification permission and its
 * certification codes. Each handler parses the event and passes the values on to the log, the
 * server or the shared certification fields. The listeners are registered by ShellFacade::Init,
 * which runs its body once.
 */
#include "shell/login/device_reports.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/framework.h"
#include "shell/bridge/unity_sdk_notification_center.h"
#include "shell/login/shell_facade.h"
#include "shell/network/sdk_base_info.h"

namespace tovik {
namespace {

constexpr int kIdKnownEvent = 202491174, kIdSavedEvent = 202491175, kPushPermissionEvent = 202491123;

// An answer that comes while userId is 0 is dropped, as there is no player to save it for. The
// first event is logged before the request and the second from its reply, so the pair tells an id
// that was seen from one whose save was answered.
void GetGoogleIdSuccess(const UnitySDKNotification& event) {
  const Json answer = event.Parse();
  if (!answer || GetModelData(ModelName::kUserInfo).GetInt("userId") == 0) return;
  const std::string googleId = answer.GetString("googleId"), deviceId = answer.GetString("deviceId");
  BIClientLog::BI_COMMON(kIdKnownEvent, {googleId});
  Request("profile_save_uuid", Json::Object({{"uuid", deviceId}, {"googleId", googleId}, {"deviceId", deviceId}}),
          {kNoOwner, [googleId](const Json&) { BIClientLog::BI_COMMON(kIdSavedEvent, {googleId}); }});
}

void OnPushIsOpenOrNot(const UnitySDKNotification& event) {
  BIClientLog::BI_COMMON(kPushPermissionEvent, {event.Parse().GetString("isOpen")});
}

// Without a readable answer the earlier codes stay.
void OnAPIChange(const UnitySDKNotification& event) {
  const Json answer = event.Parse();
  if (!answer) return;
  SDKBaseInfo::CertificationInfo::login_limited_code = answer.GetInt("login_limited_code");
  SDKBaseInfo::CertificationInfo::charge_limited_code = answer.GetInt("charge_limited_codes");
}

}  // namespace

void ListenForDeviceReports() {
  UnitySDKNotificationCenter& native = UnitySDKNotificationCenter::defaultCenter();
  const ShellFacade* shell = &ShellFacade::Instance();
  native.addEventLisener(UnitySDKEventType::SURVEY_API_CHANGE, shell, OnAPIChange);
  native.addEventLisener(UnitySDKEventType::PUSH_IS_OPENORNOT, shell, OnPushIsOpenOrNot);
  native.addEventLisener(UnitySDKEventType::Get_GOOLEID_SUCCESS, shell, GetGoogleIdSuccess);
}

}  // namespace tovik
