/*
 * Confirms a change of team and stays up until the change is complete. Yes sends the request, and
 * a good reply is passed on as NOTICE_TEAM_SWITCH, on which HallTeamView reloads the team. When
 * that load ends, HallTeamView sends NOTICE_TEAM_SWITCH_FINISH, which closes this window; a
 * refusal or a lost connection closes it earlier.
 */
#include "ads/analytics/bi_client_log.h"
#include "engine/ui/button.h"
#include "framework/constants/codes.h"
#include "framework/constants/notices/server.h"
#include "framework/constants/notices/teams.h"
#include "framework/framework.h"
#include "shell/network/tcp.h"
#include "teams/shared/team_helper.h"
#include "teams/shared/team_labels.h"

namespace tovik {

/// Asks before moving from one team to another; their records are its arguments.
class HallTeamChangeTeamWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/team/pupop_changeteam";

 private:
  static constexpr int kTeamFull = 501014, kWasRefused = 501015;

  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("currentTeam", currentTeam);
    bind("newTeam", newTeam);
    bind("btnYes", btnYes);
    bind("btnNo", btnNo);
    bind("OnClickYesBtn", &HallTeamChangeTeamWindow::OnClickYesBtn);
  }

  void OnShow(const Args& args) override {
    currentTeamData = args.Get<Json>(0);
    newTeamData = args.Get<Json>(1);
    currentTeam->Show(currentTeamData);
    newTeam->Show(newTeamData);
    Listen(NOTICE_TEAM_SWITCH_FINISH, &BaseWindow::Close);
    for (const char* notice : {TCPEventType::TCP_ERROR, TCPEventType::TCP_CLOSE}) Listen(notice, &BaseWindow::Close);
  }

  void OnClose() override { RemoveAllLister(); }

  void OnClickYesBtn() {
    // Both buttons are disabled before the request, so one confirmation sends it once. They are
    // not enabled again here, as each outcome ends in closing.
    btnYes->SetInteractable(false);
    btnNo->SetInteractable(false);
    ShowLoading();
    // The reply arrives as a notice, so the listener has to stand before the request goes out.
    Listen(Notice_team_change, &HallTeamChangeTeamWindow::OnReply);
    Request("team_change",
            Json::Object({{"from_team_id", currentTeamData.GetInt("id")}, {"to_team_id", newTeamData.GetInt("id")}}));
  }

  // Any code but 0 closes the window. Only the two named codes also bring a tip: 501014 shows
  // Tips_tkicked, while an unlisted code closes without a word.
  void OnReply(const Json& reply) {
    if (const int code = reply.GetInt("code"); code != 0) {
      HideLoading();
      Close();
      if (code == kTeamFull) TeamHelper::ShowTip("Tips_tkicked");
      if (code == kWasRefused) TeamHelper::ShowTip("Tips_treject");
      return;
    }
    // The spinner is left running on success; HallTeamView hides it once the new team has loaded.
    ChangeTeamCome();
  }

  /// The server has moved the player to the new team.
  void ChangeTeamCome() {
    SendNotification(NOTICE_TEAM_SWITCH);
    BIClientLog::TEAMINFO_JOIN_SUCCESS("Change", TeamHelper::Identity(newTeamData));
    BIClientLog::SendOperatingLog(KvConst::BIOperatingRoot::JOIN_TEAM);
  }

  Ref<TeamTitle> currentTeam, newTeam;
  Ref<Button> btnYes, btnNo;
  Json currentTeamData, newTeamData;
};

TOVIK_WINDOW(HallTeamChangeTeamWindow);

}  // namespace tovik
