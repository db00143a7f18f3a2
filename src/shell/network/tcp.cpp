#include "shell/network/tcp.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/net/web_socket.h"
#include "framework/constants/notices/login.h"
#include "shell/network/network_manager.h"
#include "shell/network/sdk_base_info.h"

namespace tovik {

TOVIK_COMPONENT(TCP);

namespace {

constexpr float kConnectSeconds = 5;
constexpr float kBindSeconds = 10;
constexpr double kHeartBeatSeconds = 10;
/// Two heartbeats without a word from the server, though it was asked with a ping, mean that it is gone.
constexpr float kSilentSeconds = 2 * kHeartBeatSeconds;
constexpr std::string_view kHeartBeat = "heart_beat";
/// The server expects this in a heartbeat, not the game's own id.
constexpr int kHeartBeatGameId = 9999;
constexpr int kLogInAgain = 500001;

/// Never destroyed: closing it while the process ends could reach a server that has already gone.
auto& webSocket = *new std::optional<WebSocket>;
Json waitCmd;
/// The held command names the user who was logged in when it was made, not one that its caller chose.
bool isWaitCmdStamped = false;
bool isConnecting = false;
bool heartBeatSwitch = false;

void OnSocketOpen() {
  isConnecting = false;
  heartBeatSwitch = true;
  SendNotification(TCPEventType::TCP_OPENED);
}

void OnSocketMsg(const std::string& text) {
  const Json frame = Json::TryParse(text);
  if (!frame.Find("result").IsObject() || frame.GetString("cmd").empty()) return;
  if (frame.GetInt("result", "code") != kLogInAgain) return NetworkManager::OnResponse(frame);
  TCP::Close();
  SendNotification(TCPEventType::TCP_RELOAD);
}

void OnEnded(std::string_view notice, const Args& body) {
  isConnecting = false;
  TCP::Close();
  heartBeatSwitch = false;
  SendNotification(notice, body);
}

void OnClosed(int code, const std::string& reason) { OnEnded(TCPEventType::TCP_CLOSE, {code, reason}); }

/// The client's account of a failure goes to the developer's log; the shell hears the reason as the body of tcp_error.
void OnErrorDesc(const std::string& reason) { DevLog::Write("The socket failed: " + reason); }

void OnError(const std::string& error) {
  OnErrorDesc(error);
  OnEnded(TCPEventType::TCP_ERROR, error);
}

}  // namespace

void TCP::Connect(const std::string& address) {
  Instance();
  webSocket.emplace(
      address, kConnectSeconds, kSilentSeconds,
      WebSocket::Handlers{.opened = OnSocketOpen, .message = OnSocketMsg, .closed = OnClosed, .failed = OnError});
  isConnecting = true;
}

void TCP::SetTimeOutState(bool enable) {
  if (webSocket) webSocket->SetLifetime(enable ? std::optional(kBindSeconds) : std::nullopt);
}

void TCP::SendMsg(const Json& command) {
  if (IsConnected()) return webSocket->Send(command.Dump());
  if (command.GetString("cmd") == kHeartBeat) return;
  waitCmd = command;
  const Json userId = command.Find("params", "userId");
  isWaitCmdStamped = userId.IsInt() && userId.AsInt() == SDKBaseInfo::UserInfo::userId;
  if (!isConnecting) SendNotification(TCPEventType::TCP_RELOAD);
}

void TCP::CheckUnfinished() {
  if (!waitCmd) return;
  const Json command = std::exchange(waitCmd, {});
  // It may have been made before the login said who the player is.
  if (isWaitCmdStamped) command["params"].Set("userId", SDKBaseInfo::UserInfo::userId);
  SendMsg(command);
}

void TCP::Close() {
  SendNotification(KvConst::Event::NOTICE_CONNECTON_CLOSE);
  if (!webSocket) return;
  webSocket->Close();
  isConnecting = false;
  heartBeatSwitch = false;
}

bool TCP::IsConnected() { return Network::IsReachable() && webSocket && webSocket->IsOpen(); }

void TCP::StartCheckTime() { heartBeatSwitch = true; }

void TCP::StopCheckTime() { heartBeatSwitch = false; }

void TCP::SendHeartBeat() {
  const Json params = Json::Object({{"userId", SDKBaseInfo::UserInfo::userId},
                                    {"gameId", kHeartBeatGameId},
                                    {"clientId", SDKBaseInfo::SystemInfo::clientId}});
  SendMsg(Json::Object({{"cmd", kHeartBeat}, {"params", params}}));
}

void TCP::OnUpdate() {
  if (!heartBeatSwitch || Clock::RealTime() - lastCheckTime <= kHeartBeatSeconds) return;
  lastCheckTime = Clock::RealTime();
  if (IsConnected()) SendHeartBeat();
}

}  // namespace tovik
