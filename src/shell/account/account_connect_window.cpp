/*
 * Shows the outcome of linking or logging out of an account in one window with several faces. A
 * status picks a row of the table, the row gives the words and the picture, and the same status
 * later decides what the button does. Opening goes through `Report`, whose arguments `OnShow`
 * reads by position.
 */
#include "shell/account/account_connect_window.h"

#include "framework/constants/codes.h"
#include "framework/framework.h"
#include "player/words/word.h"
#include "shell/login/shell_facade.h"
#include "shell/network/tcp.h"

namespace tovik {
namespace {

using Status = KvConst::AccountReturnStatus;

// What the window shows for one status: three word keys and an index into `spritesCommon`.
struct Face {
  Status status;
  const char *title, *text, *button;
  int picture;
};

// Pictures must stay within 0 to 2. A status without a row leaves the window's words and picture
// unchanged.
constexpr Face kFaces[] = {
    {Status::failed, "FbCnt_fail_title", "FbCnt_fail_stn", "FbCnt_fail_btn", 0},
    {Status::success, "FbCnt_success_title", "FbCnt_success_stn", "FbCnt_success_btn", 1},
    {Status::disconnected, "FbCnt_discnt_title", "FbCnt_discnt_stn", "FbCnt_discnt_btn", 0},
    {Status::nointernet, "FBCnt_nowifi_title", "FBCnt_nowifi_stn", "FbCnt_success_btn", 2},
    {Status::logoutFailed, "FbCnt_fail_title", "Fbquit_failed_stn", "LvFail_btn", 0},
};

constexpr char kAppleKeys[] = "APPLECnt_", kGreenBackdrop[] = "button_green";

}  // namespace

TOVIK_WINDOW(AccountConnectWindow);

bool AccountConnectWindow::RequireConnection() {
  if (TCP::IsConnected()) return true;
  Report(Status::nointernet);
  return false;
}

void AccountConnectWindow::Report(Status status, std::string_view platformType) {
  // The `nullptr` holds the callback's place, so that the account type lands at index 2, where
  // `OnShow` looks for it.
  if (ViewHelper::UICanvas) PopupWindow<AccountConnectWindow>({status, nullptr, platformType});
}

void AccountConnectWindow::Bind(Binder& bind) {
  BaseWindow::Bind(bind);
  bind("title", title);
  bind("describe", describe);
  bind("btn/label", btnText);
  bind("btn", btn_bg);
  bind("image", image);
  bind("OnClickBtn", &AccountConnectWindow::OnClickBtn);
}

void AccountConnectWindow::OnCreate() {
  BaseWindow::OnCreate();
  // Remembered from the prefab because `ChangeAppleStatus` replaces it; `OnShow` puts it back.
  btn_blue = btn_bg->GetSprite();
  // In the order of `Face::picture`.
  spritesCommon = {Sprite::Load("account_unlinked"), Sprite::Load("account_linked"), Sprite::Load("account_offline")};
}

void AccountConnectWindow::OnShow(const Args& args) {
  type = args.Get<Status>();
  if (args.Size() > 1) callback = args.GetOr<Callback<>>(1, {});
  platformType = args.GetOr(2, platformType);
  // Reached when the caller names no account: the type clicked at login is used, so a retry has an
  // account to work on.
  if (platformType.empty()) platformType = ShellFacade::loginTypeByClick;

  btn_bg->SetSprite(btn_blue);
  // Keeps the index in `ShowFace` within range, at the price of showing no picture.
  if (spritesCommon.size() < 3) spritesCommon.assign(3, Sprite());
  ShowFace("");
}

void AccountConnectWindow::ChangeAppleStatus() {
  btn_bg->SetSprite(kGreenBackdrop);
  ShowFace(kAppleKeys);
}

void AccountConnectWindow::ShowFace(std::string_view prefix) {
  const auto face = std::ranges::find(kFaces, type, &Face::status);
  if (face == std::end(kFaces)) return;
  // The other account's words share the endings of these.
  const auto word = [prefix](std::string_view key) {
    // Swaps what stands before the first underscore: "FbCnt_fail_title" becomes
    // "APPLECnt_fail_title". A key without an underscore is appended whole, as `npos + 1` is 0.
    return Word::GetWord(prefix.empty() ? std::string(key)
                                        : std::string(prefix) + std::string(key.substr(key.find('_') + 1)));
  };
  title->SetText(word(face->title));
  describe->SetText(word(face->text));
  btnText->SetText(word(face->button));
  image->SetSprite(spritesCommon[face->picture]);
}

void AccountConnectWindow::OnClickBtn() {
  switch (type) {
    case Status::failed:
      return OnClickConnect();
    case Status::logoutFailed:
      return onClickLogout();
    // Success, a finished disconnect and a lost connection have nothing to retry, so the button
    // just closes.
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
  // Copied before closing, since the member belongs to a window that may be gone or shown anew by
  // the time the logout needs it.
  const std::string account = platformType;
  // Closed first: a retry refused at once opens this window anew, with the no-connection face.
  Close();
  ShellFacade::AccountLogout(account);
}

}  // namespace tovik
