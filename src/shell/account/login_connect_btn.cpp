/*
 * Handles presses on the account buttons, with the platform taken from the markup's argument.
 * Connecting starts the link at once, while logging out first opens a popup that asks for
 * confirmation.
 */
#include "ads/analytics/bi_client_log.h"
#include "framework/framework.h"
#include "shell/login/shell_facade.h"

namespace tovik {

/// Gives an account button its handler: `click="OnCLickConnectBtn(facebook)"` or `click="OnClickLogoutBtn(facebook)"`.
class LoginConnectBtn final : public Component {
  static constexpr int kSettingsClickEvent = 202491160;

  void Bind(Binder& bind) override {
    bind("OnCLickConnectBtn", &LoginConnectBtn::OnCLickConnectBtn);
    bind("OnClickLogoutBtn", &LoginConnectBtn::OnClickLogoutBtn);
  }

  void OnCLickConnectBtn(const std::string& type) {
    ShellFacade::BindAccount(type);
    // The press is recorded whatever became of the link, and the label is fixed: it does not
    // follow `type`.
    BIClientLog::BI_COMMON(kSettingsClickEvent, {"FacebookConnectBtn"});
  }

  void OnClickLogoutBtn(const std::string& type) {
    PopupWindow("AccountLogoutWindow", type);
    BIClientLog::BI_COMMON(kSettingsClickEvent, {"FacebookDisConnectBtn"});
  }
};

TOVIK_COMPONENT(LoginConnectBtn);

}  // namespace tovik
