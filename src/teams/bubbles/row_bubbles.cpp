// The bubbles that offer one action beside a tapped row. Their arguments are a world position, the action's name and
// what the action is about.

#include "engine/ui/button.h"
#include "framework/framework.h"

namespace tovik {

/// Stands at its position and opens towards the middle of the screen.
class RowBubble : public BaseWindow {
 protected:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("OnClickViewTeamBtn", &RowBubble::OnClickViewTeamBtn);
  }

  void OnShow(const Args& args) override {
    node->SetPosition(args.Get<Vec3>(0));
    data = args.Get<Json>(2);
  }

  /// `drawings` has the children "up" and "down".
  void PopOut(Ref<Node> drawings) {
    const bool isHigh = node->LocalPosition().y > 0;
    drawings->Find("down")->SetActive(isHigh);
    drawings->Find("up")->SetActive(!isHigh);
    const Ref<Node> shown = drawings->Find(isHigh ? "down" : "up");
    tween::Kill(shown);
    shown->SetScale(kStartScale);
    tween::Scale(shown, 1, kPopSeconds).SetEase(Ease::OutBack);
  }

  void GiveWayTo(std::string_view window, const Args& args) {
    PopupWindow(window, args);
    Close();
  }

  Json data;

 private:
  static constexpr float kStartScale = 0.2f, kPopSeconds = 0.3f;

  void OnClickViewTeamBtn() { GiveWayTo("HallTeamInfoJoinWindow", data); }
};

/// Offers to view a team, and leaves the list behind it usable.
class HallViewTeam final : public RowBubble {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_viewteam";

 private:
  void OnShow(const Args& args) override {
    RowBubble::OnShow(args);
    PopOut(node);
  }
};

/// Offers "report" for a message id, "viewteam" for a team or "kick" for a member. A tap beside it closes it.
class HallOneUserBtn final : public RowBubble {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/pupop_report";

 private:
  void Bind(Binder& bind) override {
    RowBubble::Bind(bind);
    bind.Children("content", content);
    bind("OnClickReport", &HallOneUserBtn::OnClickReport);
    bind("OnClickKickBtn", &HallOneUserBtn::OnClickKickBtn);
  }

  void OnShow(const Args& args) override {
    RowBubble::OnShow(args);
    if (!button) {
      button = touchMask->Add<Button>();
      button->onClick.Add(this, [this] { Close(); });
    }
    state = args[1].Text();
    for (const Ref<Node> action : content) {
      action->SetActive(action->name == state);
      if (action->IsActiveSelf()) PopOut(action);
    }
  }

  void OnClickReport() { GiveWayTo("HallTeamDelmsgWindow", {"deleteMsg", data}); }
  void OnClickKickBtn() { GiveWayTo("HallTeamKickMemberWindow", data); }

  std::vector<Ref<Node>> content;
  /// On the touch mask, so that a tap beside the bubble closes it.
  Ref<Button> button;
  /// The action offered.
  std::string state;
};

TOVIK_WINDOW(HallViewTeam);
TOVIK_WINDOW(HallOneUserBtn);

}  // namespace tovik
