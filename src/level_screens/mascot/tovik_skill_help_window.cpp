/*
 * Shows the help window and records its opening and its closing; the back key goes through the
 * close button's handler, so both ways out leave the same record.
 */
#include "ads/analytics/bi_client_log.h"
#include "framework/framework.h"

namespace tovik {

/// Explains the mascot's meter.
class TovikSkillHelpWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/game_prefabs/ad_tovik_help";

  void OnBackKey() override { OnClickCloseBtn(); }

 private:
  // Shared by both records, so an opening can be matched with its closing.
  static constexpr char kBIName[] = "tovik_ad_help";

  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("OnClickCloseBtn", &TovikSkillHelpWindow::OnClickCloseBtn);
  }

  void OnShow(const Args&) override { BIClientLog::REWARD_WINDOW_SHOW(kBIName); }

  void OnClickCloseBtn() {
    BIClientLog::REWARD_NOAD_BUTTON_CLICK(kBIName, "close");
    Close();
  }
};

TOVIK_WINDOW(TovikSkillHelpWindow);

}  // namespace tovik
