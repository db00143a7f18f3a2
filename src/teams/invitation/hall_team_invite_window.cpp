/*
 * Asks the server for a team when it is shown, stays hidden until the reply fills the card, and
 * offers to join or refuse. Joining goes through TeamJoin and leaves the window open; the notice
 * of a finished switch closes it. Refusing closes it directly, and OnClose stamps the time.
 */
#include "ads/analytics/bi_client_log.h"
#include "framework/constants/notices/teams.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/popup_queue/queued_window.h"
#include "shell/network/protocol_config.h"
#include "teams/invitation/team_invitation.h"
#include "teams/joining/team_join.h"
#include "teams/shared/team_helper.h"

namespace tovik {

/// The recommendation of a team as a window. Only the testers' console opens it.
class HallTeamInviteWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/Team_invite";

 private:
  void Bind(Binder& bind) override {
    QueuedWindow::Bind(bind);
    bind("invitation", invitation);
    bind("OnClickJoinBtn", &HallTeamInviteWindow::OnClickJoinBtn);
    bind("OnClickRefuseBtn", &HallTeamInviteWindow::OnClickRefuseBtn);
  }

  void OnCreate() override { Listen(NOTICE_TEAM_SWITCH_FINISH, &BaseWindow::Close); }

  void OnShow(const Args&) override {
    invitation->ShowReward();
    // Nothing shows until the server has answered.
    SetActive(false);
    Listen(ProtocolConfig::NoticeOf("team_recommand"), &HallTeamInviteWindow::SetShowData);
    Request("team_recommand");
  }

  void SetShowData(const Json& reply) {
    invitation->SetTeam(reply);
    SetActive(true);
  }

  void OnClose() override {
    UserInfoModel& user = UserInfoModel::Instance();
    user.Game().Ensure("teamInvite").Set("lastTime", GlobalFunc::CurrentTimeMillis());
    user.Save(true);
  }

  void OnClickJoinBtn() {
    // Below the required level RequireLevel has already shown its toast, so nothing is logged or
    // sent.
    if (!TeamJoin::RequireLevel()) return;
    // Copied before sending, since the log runs with no owner and may come after the window has
    // closed.
    const std::string identity = TeamHelper::Identity(invitation->team);
    BIClientLog::HALL_TEAM_INVITE_JOIN(identity);
    const auto log = [identity] { BIClientLog::HALL_TEAM_INVITE_SUCCESS(identity); };
    TeamJoin{.team = invitation->team, .onAccepted = {kNoOwner, log}}.Send();
  }

  void OnClickRefuseBtn() {
    BIClientLog::HALL_TEAM_INVITE_REFUSE(TeamHelper::Identity(invitation->team));
    Close();
  }

  Ref<TeamInvitation> invitation;
};

TOVIK_WINDOW(HallTeamInviteWindow);

}  // namespace tovik
