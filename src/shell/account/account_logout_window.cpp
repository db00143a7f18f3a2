/*
 * Confirms a logout and starts it through ShellFacade, then closes whatever the result. The
 * account type comes with the popup's arguments and also decides whether the describing text is
 * replaced.
 */
#include "framework/constants/codes.h"
#include "framework/constants/notices/login.h"
#include "framework/framework.h"
#include "player/words/word.h"
#include "shell/login/shell_facade.h"

namespace tovik {

/// Asks whether to log out of the account whose type is its argument.
class AccountLogoutWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_logoutAccount";

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("describe", describe);
    bind("onClickLogout", &AccountLogoutWindow::onClickLogout);
  }

  void OnShow(const Args& args) override {
    type = args.GetOr(0, type);
    if (type == KvConst::PlatformType::FACEBOOK) describe->SetText(Word::GetWord("OutFb_stn-2"));
  }

  void onClickLogout() {
    // The notice tells the waiting overlay to restart the hall once the next save arrives. After a
    // refused logout no new player is coming, so none is sent.
    if (ShellFacade::AccountLogout(type)) SendNotification(NOTICE_ACCOUNT_LOGIN_STATUS_CHANGE, false);
    Close();
  }

  Ref<Text> describe;
  std::string type;
};

TOVIK_WINDOW(AccountLogoutWindow);

}  // namespace tovik
