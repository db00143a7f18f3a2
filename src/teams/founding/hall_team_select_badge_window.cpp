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
    bind("content", layout);
  }

  void OnShow(const Args&) override {
    scroll->SetOffset({});
    enabled = false;
    loadTeamBadge();
  }

  void loadTeamBadge() {
    layout->DestroyChildren();
    for (const std::string_view name : badges) {
      const Ref<Button> button = Instantiate<Button>(element, layout);
      button->node->name = name;
      TeamBadge::Show(button->node->Find("badge")->Get<Image>(), name);
      button->onClick.Add(this, [this, name] { OnClickBadgeBtn(name); });
    }
    enabled = true;
  }

  void OnClickBadgeBtn(std::string_view name) {
    if (!enabled) return;
    SendNotification(NOTICE_SELECT_BAGDE, std::string(name));
    Close();
  }

  /// The template of one badge's button, and the grid that holds them.
  static constexpr std::string_view element = "team_badge_choice";
  Ref<Node> layout;
  Ref<ScrollView> scroll;
  /// In the order shown.
  const std::span<const std::string_view> badges = TeamBadge::Choices();
  /// The badges answer taps once all are there.
  bool enabled = false;
};

TOVIK_WINDOW(HallTeamSelectBadgeWindow);

}  // namespace tovik
