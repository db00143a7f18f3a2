/*
 * Takes a login from the native layer to a bound player. Login asks the native layer, whose answer
 * reaches OnLoginSuccess; that stores the identity and fetches the hello, which names the socket.
 * The opened socket sends bind_user, and OnBindUser adopts the player from the reply. Failures
 * along the way pass through GoOffline. Two fields hold the progress: loginStart is set while a
 * login runs, and isBound once the socket has its player. Init must come before Login, because the
 * answers arrive as events.
 */
#include "shell/login/server_login.h"

#include "ads/analytics/af_client_log.h"
#include "ads/analytics/bi_client_log.h"
#include "ads/vexra_controller.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/net/url.h"
#include "framework/constants/codes.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/server.h"
#include "framework/framework.h"
#include "platform/attribution.h"
#include "platform/crash_reporter.h"
#include "player/activity_info/activity_info_model.h"
#include "player/document/user_info_model.h"
#include "player/layers/layer_config_model.h"
#include "player/running/game_running_data.h"
#include "shell/account/account_switch.h"
#include "shell/bridge/sdk_interface.h"
#include "shell/bridge/unity_sdk_notification_center.h"
#include "shell/login/shell_facade.h"
#include "shell/network/sdk_base_info.h"
#include "shell/network/tcp.h"
#include "shell/purchases/charge_helper.h"
#include "shell/setup/ab_strategy.h"
#include "shell/setup/server_setup.h"

namespace tovik {
namespace {

using Identity = SDKBaseInfo::UserInfo;

// Used twice: as the start-up's deadline, and in OnTcpReload as the time for which a running login
// blocks another.
constexpr float kStartUpSeconds = 18;
constexpr float kHelloConnectSeconds = 5, kHelloSeconds = 10;
// 64 << 10 is 65536 bytes.
constexpr size_t kMaxHelloBytes = 64 << 10;
constexpr int kSocketOpenEvent = 99990050;
/// So many logins in a row are followed by a rest.
constexpr int kReloadsInARow = 4;
constexpr double kReloadRestSeconds = 10;

// EndLogin comes first: it clears loginStart, so a later reload is free to log in again at once.
void GoOffline() {
  ServerLogin::Instance().EndLogin(false);
  SendNotification(NOTICE_GOTO_HALLSCENE_FROM_LOGIN);
  AccountSwitch::Instance().GiveUp();
}

// An expired token is erased so that the next Login asks for a fresh native login instead of
// sending the same token again. The platform type is not touched here.
void OnLoginFail(const Json& answer) {
  BIClientLog::GAME_LOGIN_FAILURE();
  if (answer.GetString("info") == "TOKEN_EXPIRED_ERROR") Credentials::SaveToken("");
  GoOffline();
}

// The empty answer carries no expiry error, so a timeout keeps the stored token.
void OnTimeLoginSDKTimeOut() { OnLoginFail({}); }

void OnTcpError() { GoOffline(); }

/// Empty unless the reply names a socket.
std::string SocketAddress(const Json& hello) {
  // A host wins over ip and port, and is taken as a whole URL. An ip without a port, or the
  // reverse, counts as no address.
  if (!hello.Find("host") && !(hello.Find("ip") && hello.Find("port"))) return "";
  const std::string address = hello.Find("host")
                                  ? hello.GetString("host")
                                  : fmt::format("ws://{}:{}", hello.GetString("ip"), hello.GetString("port"));
  const std::optional<Url> url = Url::Parse(address);
  // A host that parses but has another scheme, such as http, is turned down here.
  return url && url->IsSocket() ? address : "";
}

void OnSocketOpen() {
  SDKInterface::sendBiLog(kSocketOpenEvent);
  // The plain binding names no earlier user, so it is held back while an account is being linked.
  if (!AccountSwitch::Instance().IsLinking()) ServerLogin::BindUser();
}

// Parse runs first and the single fields are set on top of it. The server's user_id becomes userId
// here, the key that the local data use. Session id and gift total come from the reply itself, not
// from its user_info.
void AdoptPlayer(const Json& result) {
  UserInfoModel& user = UserInfoModel::Instance();
  user.Parse(result);
  const Json info = result.Find("user_info");
  user.data.Set("name", info.GetString("name"))
      .Set("userId", info.GetInt("user_id"))
      .Set("avatar_index", info.GetInt("avatar_index"))
      .Set("avatar_frame_index", info.GetInt("avatar_frame_index"))
      .Set("session_id", result.GetString("session_id"))
      .Set("location_name", info.GetString("location_name"))
      .Set("gift_total", result.GetInt("gift_total"));
  user.Save();
}

void ReportBinding(const Json& result) {
  const bool isCreate = result.GetBool("is_create");
  // This is the id from the native login, not the one in the reply.
  const int userId = SDKBaseInfo::UserInfo::userId;
  isCreate ? AFClientLog::AF_REGISTRATION(userId) : AFClientLog::AF_LOGIN(userId);
  BIClientLog::GAME_BIND_USER(isCreate, result.GetString("user_info", "location_name"));
  if (const std::string deviceId = Attribution::DeviceId(); !deviceId.empty()) {
    BIClientLog::BINDAFID(deviceId);
    BIClientLog::BINDGAAFID(deviceId);
  }
}

}  // namespace

void ServerLogin::Init() {
  Listen(TCPEventType::BIND_USER, &ServerLogin::OnBindUser);
  Listen(TCPEventType::TCP_OPENED, OnSocketOpen);
  Listen(TCPEventType::TCP_RELOAD, &ServerLogin::OnTcpReload);
  Listen(TCPEventType::TCP_ERROR, OnTcpError);
  // A socket that the server closes before the binding is as good as one that failed.
  Listen(TCPEventType::TCP_CLOSE, [this] {
    // The first close after a binding only clears the flag; a close with the flag already clear
    // goes offline. EndLogin sets the flag, and OnHelloSuccess clears it for each new socket.
    if (!std::exchange(isBound, false)) GoOffline();
  });
  UnitySDKNotificationCenter& native = UnitySDKNotificationCenter::defaultCenter();
  native.addEventLisener(UnitySDKEventType::LOGIN_SUCCESS, this,
                         [this](const UnitySDKNotification& event) { OnLoginSuccess(event.Parse()); });
  native.addEventLisener(UnitySDKEventType::LOGIN_FAIL, this,
                         [](const UnitySDKNotification& event) { OnLoginFail(event.Parse()); });
}

// The start time is noted before anything is asked, so that reloads arriving meanwhile are held
// back. With nothing stored, the type becomes "guest" and a full native login follows; with a
// token, the token is sent along with the type.
void ServerLogin::Login() {
  loginStart = Clock::RealTime();
  const Credentials stored = Credentials::Load();
  BIClientLog::GAME_START_LOGIN();
  GameRunningData::Instance().isLogout = stored.platformType.empty();
  const std::string type = stored.platformType.empty() ? "guest" : stored.platformType;
  stored.token.empty() ? SDKInterface::login(type) : SDKInterface::loginByToken(stored.token, type);
}

Timer ServerLogin::StartDeadline() {
  return Timer::RegisterOnComplete(kStartUpSeconds, kNoOwner, OnTimeLoginSDKTimeOut);
}

void ServerLogin::OnLoginAnswer(const std::string& answer) { OnLoginSuccess(Json::TryParse(answer)); }

// These shared fields feed the later steps: userId goes into the hello's address and authorCode
// into bind_user, so they must be set before either is sent.
void ServerLogin::AdoptIdentity(const Json& answer) {
  Identity::authorCode = answer.GetString("authorCode");
  Identity::userId = answer.GetInt("userId");
  Identity::userName = answer.GetString("userName");
  Identity::userPicUrl = answer.GetString("purl");
}

// The user may be wrapped in "result" or be the answer itself. isLogined turns true here already,
// before there is a socket or a binding.
void ServerLogin::OnLoginSuccess(const Json& answer) {
  BIClientLog::GAME_LOGIN_SUCCESS();
  isLogined = true;
  const Json user = answer.Find("result").IsObject() ? answer["result"] : answer;
  // An answer without a token leaves the stored one in place.
  if (user.Find("token")) Credentials::SaveToken(user.GetString("token"));
  AdoptIdentity(user);
  CrashReporter::SetUserId(Identity::userId);
  Http::Get({.url = fmt::format("{}?user_id={}", SDKBaseInfo::SystemInfo::hello, Identity::userId),
             .connectTimeout = kHelloConnectSeconds,
             .timeout = kHelloSeconds,
             .maxBytes = kMaxHelloBytes},
            {kNoOwner, [this](const HttpResponse& response) { OnHelloSuccess(response); }});
  // The flag lets the price list be asked for only at the first successful login, not after each
  // reconnection.
  if (!std::exchange(isGetInfoList, true)) SDKInterface::GetPayList();
}

void ServerLogin::OnHelloSuccess(const HttpResponse& response) {
  const std::string address = response.IsSuccess() ? SocketAddress(Json::TryParse(response.body)) : "";
  const std::string reason = !response.IsSuccess() ? response.error
                             : address.empty()     ? "The hello names no socket"
                                                   : "";
  // Without an answer there is no status to record, only what went wrong.
  BIClientLog::GAME_HELLO(!address.empty(), response.IsNetworkError() ? BIValue("") : BIValue(response.status), reason);
  // Told as a failed socket is, which takes the game offline.
  if (address.empty()) return SendNotification(TCPEventType::TCP_ERROR, "The hello failed: " + reason);
  // A flag left over from the former socket would make an early close of the new one look
  // harmless, and the login would not be ended.
  isBound = false;
  TCP::Connect(address);
  // On only while the binding is awaited; OnBindUser turns it off when the binding succeeds.
  TCP::SetTimeOutState(true);
}

// An id of 0 or an empty session is left out of the request. The account id and its type go
// together, and only if an account id is stored.
void ServerLogin::BindUser(int oldUserId, std::string_view oldSessionId) {
  const Json params = Json::Object({{"authorCode", Identity::authorCode}});
  if (oldUserId != 0) params.Set("old_user_id", oldUserId);
  if (!oldSessionId.empty()) params.Set("old_session_id", oldSessionId);
  if (const Credentials stored = Credentials::Load(); !stored.snsId.empty()) {
    params.Set("snsId", stored.snsId).Set("type", stored.platformType);
  }
  Request("bind_user", params);
}

// Copies just these four keys and leaves out those that are absent. The request is the same
// bind_user, without the stored account or an earlier user.
void ServerLogin::SwitchUser(const Json& authInfo) {
  const Json params = Json::Object();
  for (const char* key : {"userId", "gameId", "clientId", "authorCode"}) {
    if (const Json value = authInfo.Find(key)) params.Set(key, value);
  }
  Request("bind_user", params);
}

void ServerLogin::OnBindUser(const Json& frame) {
  const Json result = frame["result"];
  // A binding that names no player would be taken for a change of account.
  if (result.GetInt("code") != 0 || result.GetInt("user_info", "user_id") == 0) {
    GoOffline();
    return TCP::Close();
  }
  TCP::SetTimeOutState(false);
  EndLogin(true);
  // At this point the user model still holds the player from before; AdoptPlayer overwrites it
  // next.
  AccountSwitch::Instance().OnBound();
  AdoptPlayer(result);
  // A reply without the key keeps the earlier setting.
  if (result.Has("is_debug")) ShellFacade::IsDebug = result.GetBool("is_debug");
  if (result.GetInt("product_total") > 0) ChargeHelper::RequestNewCharge();
  ReportBinding(result);
  isLogined = true;
  TCP::CheckUnfinished();

  // Must stand before the check of isFirstTime below: a forced group holds back the notice to
  // enter the hall for a returning player too.
  if (result.GetBool("force_ab")) isFirstTime = true;
  ABStrategy::OnBound(result);
  VexraController::Instance().LoadAd();
  ActivityInfoModel::ReqNewEvent();
  if (!isFirstTime) SendNotification(NOTICE_GOTO_HALLSCENE_FROM_LOGIN);

  // Every binding, a reconnection or another account, sets these up afresh.
  RemoveListener(Notice_profile_setup, &ShellFacade::Instance());
  // Removing first keeps a second binding from leaving two listeners that would each handle the
  // reply. The request follows the registration so that its reply finds the listener.
  RegisterListener(Notice_profile_setup, &ShellFacade::Instance(), ServerSetup::CheckSetUpData);
  Request("profile_setup");
  RemoveListener(Notice_profile_rule, &ShellFacade::Instance());
  RegisterListener(Notice_profile_rule, &ShellFacade::Instance(), ServerSetup::onGetServeConfig);
  LayerConfigModel::RequestProfileRule(KvConst::ProfileRuleKeys::AdsLogSwitch);
  LayerConfigModel::RequestProfileRule(KvConst::ProfileRuleKeys::AdsSlotIds);
  SendNotification(NOTICE_ON_BINDUSER_FINISH, result.GetBool("is_create"));
  LayerConfigModel::RequestProfileRule(KvConst::ProfileRuleKeys::NewPackage);
  LayerConfigModel::RequestProfileRule(KvConst::ProfileRuleKeys::OpenChestConfig);
  SDKInterface::GetGoogleID();
}

// Clearing loginStart lifts the block in OnTcpReload; `bound` decides how the next close is taken.
void ServerLogin::EndLogin(bool bound) {
  loginStart.reset();
  isBound = bound;
}

void ServerLogin::OnTcpReload() {
  if (!Network::IsReachable()) return;
  // Each login would replace the hello and the socket of the one before. One that never ends is given up in time.
  if (loginStart && Clock::RealTime() - *loginStart < kStartUpSeconds) return;
  // After a rest begun at 100 s, a reload at 108 s is refused and one at 111 s goes through.
  // Waiting for the native layer overrides the rest.
  const bool isResting = Clock::RealTime() - lastReloadTime <= kReloadRestSeconds;
  if (isResting && !GameRunningData::Instance().isWaittingSDK) return;
  // retryTimes starts at -1, so the first rest comes after the fifth login (0, 1, 2, 3, 4). It
  // then restarts from 0, and later rests come after the fourth.
  if (++retryTimes >= kReloadsInARow) {
    retryTimes = 0;
    lastReloadTime = Clock::RealTime();
  }
  Login();
}

}  // namespace tovik
