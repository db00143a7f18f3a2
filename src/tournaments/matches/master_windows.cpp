// The master match's windows that show no figures.

#include "framework/constants/skin_codes.h"
#include "framework/framework.h"
#include "player/master_match/master_match_model.h"
#include "player/popup_queue/queued_window.h"

namespace tovik {

/// Master mode is on, but no match runs for the player just now.
class MasterNoMatchWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/masterMatch/masterBeforeActivity";
  static constexpr std::string_view resourceSkin = KvConst::ABStrategyType::ViewSkin;

 private:
  void Bind(Binder& bind) override {
    QueuedWindow::Bind(bind);
    bind("OnMasterBeforeActivityClick", &MasterNoMatchWindow::OnMasterBeforeActivityClick);
  }
  void OnMasterBeforeActivityClick() { PopupWindow("MasterActivityHelpWindow"); }
};

/// Offers stages in place of levels to a player who has won the last of them.
class MasterStartWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/masterMatch/masterStart";

 private:
  void Bind(Binder& bind) override {
    QueuedWindow::Bind(bind);
    bind("OnClick", &MasterStartWindow::OnClick);
  }
  void OnClick() {
    MasterMatchModel::Instance().SetEnter();
    Close();
  }
};

class MasterActivityHelpWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/masteractivity_help";
  static constexpr std::string_view resourceSkin = KvConst::ABStrategyType::ViewSkin;
};

TOVIK_WINDOW(MasterNoMatchWindow);
TOVIK_WINDOW(MasterStartWindow);
TOVIK_WINDOW(MasterActivityHelpWindow);

}  // namespace tovik
