#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/constants/notices/teams.h"
#include "framework/framework.h"
#include "teams/shared/team_badge.h"

namespace tovik {

/// The grid of badges. A tap announces the badge's name and closes it.
class HallTeamSelectBadgeWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/team/pupop_selectbadge";

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("scroll", scroll);
  }

  void OnShow(const Args&) override {
    enabled = false;
    loadTeamBadge();
  }

  void loadTeamBadge() {
    scroll->Content()->DestroyChildren();
    for (const std::string_view name : TeamBadge::Choices()) {
      const Ref<Button> element = Instantiate<Button>("team_badge_choice", scroll->Content());
      element->node->name = name;
      TeamBadge::Show(element->node->Find("badge")->Get<Image>(), name);
      element->onClick.Add(this, [this, name] { OnClickBadgeBtn(name); });
    }
    scroll->SetOffset({});
    enabled = true;
  }

  void OnClickBadgeBtn(std::string_view name) {
    if (!enabled) return;
    SendNotification(NOTICE_SELECT_BAGDE, std::string(name));
    Close();
  }

  Ref<ScrollView> scroll;
  /// The badges answer taps once all are there.
  bool enabled = false;
};

TOVIK_WINDOW(HallTeamSelectBadgeWindow);

}  // namespace tovik
