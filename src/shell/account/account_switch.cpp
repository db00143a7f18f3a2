/*
 * Moves the player between guest and platform account, with bindStatus as the record of what is
 * awaited. A link runs through bindAccount and linkedSave to none: the native consent stores the
 * new credentials, OnBound notes the server's yes, and the arriving save ends the wait. A logout
 * runs through upload, logout and guestSave to none. The deadline, a lost socket or a failed
 * upload leads to GiveUp, which puts the old credentials back if a link was half done. Init has to
 * run first, as it registers the listeners.
 */
#include "shell/account/account_switch.h"

#include "framework/constants/codes.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/store_keys.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/running/game_running_data.h"
#include "shell/account/account_connect_window.h"
#include "shell/account/sdk_waitting_windows.h"
#include "shell/bridge/sdk_interface.h"
#include "shell/bridge/unity_sdk_notification_center.h"
#include "shell/login/server_login.h"
#include "shell/login/shell_facade.h"
#include "shell/network/protocol_config.h"
#include "shell/network/sdk_base_info.h"
#include "shell/network/tcp.h"

namespace tovik {
namespace {

using Status = KvConst::AccountReturnStatus;

/// In game time, which stands still while the player is in the native dialog.
constexpr float kDeadlineSeconds = 45;

}  // namespace

void AccountSwitch::Init() {
  UnitySDKNotificationCenter& native = UnitySDKNotificationCenter::defaultCenter();
  native.addEventLisener(UnitySDKEventType::BIND_ACCOUNT_SUCCESS, this,
                         [this](const UnitySDKNotification& event) { OnBindAccountSuccess(event.Parse()); });
  for (const char* name : {UnitySDKEventType::BIND_ACCOUNT_FAIL, UnitySDKEventType::BIND_ACCOUNT_CANCEL}) {
    native.addEventLisener(name, this, [this](const UnitySDKNotification& event) { OnBindAccountFail(event.Parse()); });
  }
  Listen(TCPEventType::TCP_CLOSE, [this] {
    // BecomeGuest closes the socket itself and raises the flag for that one notice; a further
    // close counts as a lost connection.
    if (!std::exchange(hasClosedSocket, false)) GiveUp();
  });
  Listen(ProtocolConfig::NoticeOf("profile_get_game_info"), &AccountSwitch::OnSaveArrived);
  Listen(NOTICE_NEWBINDUSER_DATA, &AccountSwitch::OnSaveArrived);
}

void AccountSwitch::BeginWait(BindStatus status) {
  bindStatus = status;
  // Without this the previous wait's timer could end the new wait before its own 45 s are over.
  deadline.Cancel();
  deadline =
      Timer::Register({.duration = kDeadlineSeconds, .onComplete = [this] { GiveUp(); }, .canCancelByAll = false});
  SDKWaittingWindows::Instance().Show(status == BindStatus::upload ? Args("Logout") : Args());
}

void AccountSwitch::EndWait() {
  bindStatus = BindStatus::none;
  deadline.Cancel();
}

void AccountSwitch::BindAccount(std::string_view type) {
  ShellFacade::loginTypeByClick = type;
  if (!TCP::IsConnected()) return AccountConnectWindow::Report(Status::nointernet, type);
  UserInfoModel::Instance().SyncLocalDataToServer();
  BeginWait(BindStatus::bindAccount);
  // When there is no login yet, one is started instead of the link. IsLinking is already true by
  // then, because BeginWait ran first.
  if (ServerLogin::Instance().IsLogined()) {
    SDKInterface::bindAccount(type, std::to_string(SDKBaseInfo::UserInfo::userId));
  } else {
    ServerLogin::Instance().Login();
  }
}

void AccountSwitch::OnBindAccountSuccess(const Json& answer) {
  // A consent that comes after the wait was given up counts all the same.
  if (!IsLinking() && TCP::IsConnected() && !GameRunningData::Instance().isGaming) BeginWait(BindStatus::bindAccount);
  // Offline or during a level no new wait was opened above, so a late consent stops here and
  // stores nothing.
  if (!IsLinking()) return;

  UserInfoModel& user = UserInfoModel::Instance();
  // From here on the save goes under the account's key.
  user.SaveNow();
  // Read before the new credentials overwrite the stored ones. GiveUp writes these back if the
  // link fails, and OnBound drops them once the server accepts.
  beforeLink = Credentials::Load();
  ServerLogin::AdoptIdentity(answer);
  Credentials{answer.GetString("snsId"), answer.GetString("token"), answer.GetString("type")}.Save();
  ServerLogin::BindUser(user.GetInt("userId"), user.GetString("session_id"));

  GameRunningData& running = GameRunningData::Instance();
  // Set before the server has answered; if the link fails, GiveUp works the flag out again from
  // the restored credentials.
  running.isLogout = false;
  running.isGaming = false;
  running.lastGameData = {};
}

// Refusal and cancellation both come here. The stored token is emptied, while the account id and
// the platform type stay as they are.
void AccountSwitch::OnBindAccountFail(const Json& answer) {
  Credentials::SaveToken("");
  EndWait();
  // The waiting overlay closes itself on the same answer.
  AccountConnectWindow::Report(Status::failed, answer.GetString("type"));
}

bool AccountSwitch::AccountLogout(std::string_view type) {
  ShellFacade::loginTypeByClick = type;
  if (!TCP::IsConnected()) {
    AccountConnectWindow::Report(Status::nointernet, type);
    return false;
  }
  BeginWait(BindStatus::upload);
  const auto whileUploading = [this](void (AccountSwitch::*step)()) {
    return Callback<>(kNoOwner, [this, step] {
      // An upload that answers after GiveUp has ended the wait must not turn the player into a
      // guest.
      if (bindStatus == BindStatus::upload) (this->*step)();
    });
  };
  UserInfoModel::Instance().LogoutToSyncData(whileUploading(&AccountSwitch::BecomeGuest),
                                             whileUploading(&AccountSwitch::GiveUp));
  // If the upload failed before the call above returned, GiveUp has already set none and the
  // caller gets false; if BecomeGuest ran, the state is logout and the answer is true.
  return bindStatus != BindStatus::none;
}

void AccountSwitch::BecomeGuest() {
  bindStatus = BindStatus::logout;
  // Raised before Close, or the resulting notice would be taken for a lost connection and end the
  // logout.
  hasClosedSocket = true;
  TCP::Close();
  Store::SetString(KvConst::KEY_USER_INFO, "");
  // Empty credentials are what marks a guest. Saving them also flushes the store, which takes the
  // emptied user info along.
  Credentials().Save();
  UserInfoModel::Instance().ReDataToGuest();
  GameRunningData::Instance().isLogout = true;
  SDKInterface::login();
}

void AccountSwitch::OnBound() {
  beforeLink.reset();
  const bool linked = IsLinking();
  // A binding accepted in another state, such as none, belongs to no account change and must not
  // announce one.
  if (!linked && bindStatus != BindStatus::logout) return;
  bindStatus = linked ? BindStatus::linkedSave : BindStatus::guestSave;
  SendNotification(NOTICE_ACCOUNT_LOGIN_STATUS_CHANGE, linked);
}

void AccountSwitch::OnSaveArrived() {
  // These notices can also come while nothing is awaited or before the server's yes; the check
  // keeps them from ending such a wait early.
  if (bindStatus == BindStatus::linkedSave || bindStatus == BindStatus::guestSave) EndWait();
}

void AccountSwitch::GiveUp() {
  const BindStatus awaited = bindStatus;
  if (awaited == BindStatus::none) return;
  // Ends the wait before the socket is closed below, so that the notice of that close finds
  // nothing awaited and does not report a second failure.
  EndWait();
  if (beforeLink) {
    // The server has not taken the link, so the device must not keep it either.
    std::exchange(beforeLink, std::nullopt)->Save();
    // A guest's restored credentials have no platform type, which gives true; those of a linked
    // account give false.
    GameRunningData::Instance().isLogout = Credentials::Load().platformType.empty();
    TCP::Close();
  }
  const bool wasLink = awaited == BindStatus::bindAccount || awaited == BindStatus::linkedSave;
  const Status face = wasLink ? Status::failed : Status::logoutFailed;
  // While bindAccount or upload is awaited the hall still belongs to the current player, so
  // closing the overlay is enough. A deadline in guestSave, by contrast, rebuilds the hall and
  // reports logoutFailed.
  if (awaited == BindStatus::bindAccount || awaited == BindStatus::upload) {
    SDKWaittingWindows::Instance().Close();
    AccountConnectWindow::Report(face);
  } else {
    // The hall still shows the player who has left.
    SDKWaittingWindows::Instance().RestartHall(face);
  }
}

}  // namespace tovik
