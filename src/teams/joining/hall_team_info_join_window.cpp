/*
 * Shows the team it is given at once, then fills in facts and members when "team_detail" answers.
 * teamId says which team is awaited, and teamData stays empty until its details arrive, which
 * keeps the join button from sending anything. After that a player without a team joins through
 * TeamJoin, while one with a team goes on to the change window if ObstacleToChange finds nothing.
 * A finished switch closes the window, and a lost connection lifts the spinner.
 */
#include "ads/analytics/bi_client_log.h"
#include "engine/ui/recycling_list.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/teams.h"
#include "framework/framework.h"
#include "hall/waiting/network_waiting.h"
#include "player/document/user_info_model.h"
#include "player/words/word.h"
#include "shell/network/protocol_config.h"
#include "teams/joining/team_join.h"
#include "teams/shared/team_helper.h"
#include "teams/shared/team_labels.h"

namespace tovik {

/// Any team's details and members, and the way to join it or change to it. Its argument is a team record with at
/// least "id", "name", "member_number" and "badge"; the rest comes from the server.
class HallTeamInfoJoinWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/team/pupop_teaminfo_join";

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("teamTitle", title);
    bind("teamFacts", facts);
    bind("scroll", scroll);
    bind("waittingPos", waittingPos);
    bind("OnClickJoinBtn", &HallTeamInfoJoinWindow::OnClickJoinBtn);
  }

  void OnCreate() override {
    Listen(NOTICE_TEAM_SWITCH_FINISH, &BaseWindow::Close);
    Listen(NOTICE_CONNECTON_CLOSE, &ViewComponent::HideLoading);
  }

  void OnShow(const Args& args) override {
    const Json team = args.Get<Json>();
    teamId = team.GetInt("id");
    // Drops the details of the team shown before, or a tap could join that one.
    teamData = {};
    title->Show(team);
    facts->Show({}, "");
    scroll->Setup(0);
    ShowSpinner(false);
    // A listener, since the reply to an earlier window may still be on its way.
    Listen(ProtocolConfig::NoticeOf("team_detail"), &HallTeamInfoJoinWindow::OnDetail);
    Request("team_detail", Json::Object({{"team_id", teamId}}));
  }

  void ShowSpinner(bool blocksTaps) {
    ShowLoading(blocksTaps, waittingPos->Position());
    node->GetInChildren<NetworkWaiting>()->SetMask(blocksTaps);
  }

  void OnDetail(const Json& reply) {
    // A failure is not matched to a team; it only ends the spinner.
    if (reply.GetInt("code") != 0) return HideLoading();
    // A late answer about another team must neither replace this one nor end its spinner.
    if (reply.GetInt("team_info", "id") != teamId) return;
    HideLoading();
    teamData = reply.Find("team_info");
    title->Show(teamData);
    facts->Show(teamData, Word::GetWord(IsOpen() ? "Team_creat_type_open" : "Team_creat_type_close"));
    scroll->sharedData = teamData;
    scroll->Setup(teamData.Find("members"));
  }

  bool IsOpen() const { return teamData.GetString("join_type") == TeamHelper::JoinType(true); }

  void OnClickJoinBtn() {
    if (!TeamJoin::RequireLevel() || !teamData) return;
    BIClientLog::HALL_CLICK_TEAMINFO_JOIN_BTN(TeamHelper::Identity(teamData));
    const Json ownTeam = TeamHelper::OwnTeam();
    if (!ownTeam) return Join();
    if (const char* tip = ObstacleToChange(ownTeam)) return TeamHelper::ShowTip(tip);
    PopupWindow("HallTeamChangeTeamWindow", {ownTeam, teamData});
    Close();
  }

  void Join() {
    ShowSpinner(true);
    // This resets the invite guide, and isLoggedFirst puts it ahead of the Save in TeamJoin's
    // reply, so the reset is written too. It has no owner and runs even without the window, while
    // the refusal below belongs to the window whose spinner it lifts.
    const auto onAccepted = [identity = TeamHelper::Identity(teamData)] {
      BIClientLog::TEAMINFO_JOIN_SUCCESS("noChange", identity);
      TeamHelper::ResetInviteGuide();
    };
    TeamJoin{.team = teamData,
             .onAccepted = {kNoOwner, onAccepted},
             .isLoggedFirst = true,
             .onRefused = {this, [this] { HideLoading(); }}}
        .Send();
  }

  /// A word key, or null.
  const char* ObstacleToChange(const Json& ownTeam) const {
    // The first obstacle found is the one told. Players without a team skip these checks and learn
    // of a full team or a level limit from the refusal codes in TeamJoin.
    if (ownTeam.GetInt("id") == teamId) return "Tips_team_within";
    if (!IsOpen()) return "Tips_team_havehad";
    if (teamData.GetInt("member_number") >= TeamHelper::kMaxMembers) return "Tips_team_full";
    // A player exactly at the limit passes: level 20 meets a limit of 20.
    return UserInfoModel::Instance().currentLevel() < teamData.GetInt("level_limit") ? "Tips_team_lvlimit" : nullptr;
  }

  Ref<TeamTitle> title;
  Ref<TeamFacts> facts;
  Ref<RecyclingList> scroll;
  Ref<Node> waittingPos;
  int teamId = 0;
  /// None until this team's details have come.
  Json teamData;
};

TOVIK_WINDOW(HallTeamInfoJoinWindow);

}  // namespace tovik
