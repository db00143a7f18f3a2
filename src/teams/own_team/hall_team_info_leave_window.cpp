#include "framework/framework.h"
#include "teams/shared/team_helper.h"
#include "teams/shared/team_labels.h"

namespace tovik {

/// The details of the player's own team. Anyone can leave from here, and the leader can edit.
class HallTeamInfoLeaveWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/team/pupop_teaminfo_leave";

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("teamTitle", title);
    bind("teamFacts", facts);
    bind("leaderBtnNode", leaderBtnNode);
    bind("commonBtnNode", commonBtnNode);
    bind("OnClickLeaveBtn", &HallTeamInfoLeaveWindow::OnClickLeaveBtn);
    bind("OnClickEditBtn", &HallTeamInfoLeaveWindow::OnClickEditBtn);
  }

  void OnShow(const Args&) override {
    const Json team = TeamHelper::OwnTeam();
    title->Show(team);
    // Unlike the detail window of another team, this one names the join type in plain text.
    facts->Show(team, team.GetString("join_type") == TeamHelper::JoinType(false) ? "close" : "open");
    const bool isLeader = team.GetInt("leader_id") == TeamHelper::OwnUserId();
    leaderBtnNode->SetActive(isLeader);
    commonBtnNode->SetActive(!isLeader);
  }

  void OnClickLeaveBtn() {
    PopupWindow("HallTeamDelmsgWindow", "leaveTeam");
    Close();
  }

  void OnClickEditBtn() {
    PopupWindow("HallTeamEditWindow");
    Close();
  }

  Ref<TeamTitle> title;
  Ref<TeamFacts> facts;
  Ref<Node> leaderBtnNode, commonBtnNode;
};

TOVIK_WINDOW(HallTeamInfoLeaveWindow);

}  // namespace tovik
