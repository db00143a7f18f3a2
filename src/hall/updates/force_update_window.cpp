#include "ads/analytics/bi_client_log.h"
#include "framework/constants/skin_codes.h"
#include "framework/framework.h"
#include "player/popup_queue/queued_window.h"
#include "player/widgets/web_page.h"

namespace tovik {

/// Sends the player to the store for a newer version of the game. Opened with true, it reports that it was shown.
class ForceUpdateWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/masterMatch/forceUpdateWindow";
  static constexpr std::string_view resourceSkin = KvConst::ABStrategyType::ViewSkin;

 private:
  void Bind(Binder& bind) override {
    QueuedWindow::Bind(bind);
    bind("OnClickUpdateBtn", &ForceUpdateWindow::OnClickUpdateBtn);
    bind("OnClickCloseBtn", &ForceUpdateWindow::OnClickCloseBtn);
  }

  void OnShow(const Args& args) override {
    if (args.GetOr(0, false)) BIClientLog::HALL_UPDATEWINDOW_SHOW("master", "none", "");
  }

  void OnClickUpdateBtn() {
    WebPage::Open("store_url");
    Close();
  }

  void OnClickCloseBtn() {
    BIClientLog::HALL_UPDATEWINDOW_CLICK("CloseBtn", "");
    Close();
  }
};

TOVIK_WINDOW(ForceUpdateWindow);

}  // namespace tovik
