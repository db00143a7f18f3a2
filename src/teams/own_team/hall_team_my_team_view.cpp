#include "framework/constants/notices/teams.h"
#include "framework/framework.h"
#include "teams/shared/ranked_cell.h"
#include "teams/shared/tabbed_view.h"
#include "teams/shared/team_helper.h"
#include "teams/shared/team_labels.h"

namespace tovik {

/// The team page of a member: the team's title over its chat and its members.
class HallTeamMyTeamView final : public TabbedView {
  void Bind(Binder& bind) override {
    TabbedView::Bind(bind);
    bind("teamTitle", title);
    bind("members", scrollView);
    bind("OnClickInfoBtn", &HallTeamMyTeamView::OnClickInfoBtn);
  }

  void OnCreate() override {
    for (const auto notice : {NOTICE_TEAM_SWITCH_FINISH, NOTICE_TEAM_INFO_CHANGED, NOTICE_TEAM_LEAVE}) {
      Listen(notice, &HallTeamMyTeamView::InitMyTeamMember);
    }
    InitMyTeamMember();
  }

  void OnClickChangePage(int index) override {
    TabbedView::OnClickChangePage(index);
    if (index != kUnrefreshedTab) InitMyTeamMember();
  }

  void InitMyTeamMember() {
    const Json team = TeamHelper::OwnTeam();
    if (team) title->Show(team);
    scrollView->sharedData = team;
    FillRankList(*scrollView, team.Find("members"), "user_id", TeamHelper::OwnUserId());
    scrollView->SetOffset({});
  }

  void OnClickInfoBtn() { PopupWindow("HallTeamInfoLeaveWindow"); }

  /// Turning to this tab leaves the member list as it was.
  static constexpr int kUnrefreshedTab = 2;

  Ref<TeamTitle> title;
  Ref<TableShowSelfView> scrollView;
};

TOVIK_COMPONENT(HallTeamMyTeamView);

}  // namespace tovik
