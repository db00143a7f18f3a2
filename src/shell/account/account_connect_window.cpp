#include "shell/account/account_connect_window.h"

#include "framework/constants/codes.h"
#include "framework/framework.h"
#include "player/words/word.h"
#include "shell/login/shell_facade.h"
#include "shell/network/tcp.h"

namespace tovik {
namespace {

using Status = KvConst::AccountReturnStatus;

struct Face {
  Status status;
  const char *title, *text, *button, *picture;
};

constexpr Face kFaces[] = {
    {Status::failed, "FbCnt_fail_title", "FbCnt_fail_stn", "FbCnt_fail_btn", "account_unlinked"},
    {Status::success, "FbCnt_success_title", "FbCnt_success_stn", "FbCnt_success_btn", "account_linked"},
    {Status::disconnected, "FbCnt_discnt_title", "FbCnt_discnt_stn", "FbCnt_discnt_btn", "account_unlinked"},
    {Status::nointernet, "FBCnt_nowifi_title", "FBCnt_nowifi_stn", "FbCnt_success_btn", "account_offline"},
    {Status::logoutFailed, "FbCnt_fail_title", "Fbquit_failed_stn", "LvFail_btn", "account_unlinked"},
};

}  // namespace

TOVIK_WINDOW(AccountConnectWindow);

bool AccountConnectWindow::RequireConnection() {
  if (TCP::IsConnected()) return true;
  Report(Status::nointernet);
  return false;
}

void AccountConnectWindow::Report(Status status, std::string_view platformType) {
  if (ViewHelper::UICanvas) PopupWindow<AccountConnectWindow>({status, nullptr, platformType});
}

void AccountConnectWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("title", title);
  bind("describe", describe);
  bind("btn/label", btnText);
  bind("image", image);
  bind("OnClickBtn", &AccountConnectWindow::OnClickBtn);
}

void AccountConnectWindow::OnShow(const Args& args) {
  type = args.Get<Status>();
  if (args.Size() > 1) callback = args.GetOr<Callback<>>(1, {});
  platformType = args.GetOr(2, platformType);
  if (platformType.empty()) platformType = ShellFacade::loginTypeByClick;

  const auto face = std::ranges::find(kFaces, type, &Face::status);
  if (face == std::end(kFaces)) return;
  title->SetText(Word::GetWord(face->title));
  describe->SetText(Word::GetWord(face->text));
  btnText->SetText(Word::GetWord(face->button));
  image->SetSprite(face->picture);
}

void AccountConnectWindow::OnClickBtn() {
  switch (type) {
    case Status::failed:
      return OnClickConnect();
    case Status::logoutFailed:
      return onClickLogout();
    default:
      return OnClickContinue();
  }
}

void AccountConnectWindow::OnClickConnect() {
  // Stays open: a link refused at once shows its outcome on this very window.
  ShellFacade::BindAccount(platformType);
}

void AccountConnectWindow::OnClickContinue() { Close(); }

void AccountConnectWindow::onClickLogout() {
  const std::string account = platformType;
  // Closed first: a retry refused at once opens this window anew, with the no-connection face.
  Close();
  ShellFacade::AccountLogout(account);
}

}  // namespace tovik
