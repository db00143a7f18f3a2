#include "engine/ui/text.h"
#include "framework/constants/notices/login.h"
#include "framework/constants/notices/teams.h"
#include "framework/framework.h"
#include "player/words/word.h"
#include "teams/shared/team_helper.h"

namespace tovik {

/// Asks before leaving the team, with the argument "leaveTeam", or before deleting a line of chat, with "deleteMsg"
/// and its id. The team page and the chat act on the reply.
class HallTeamDelmsgWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/team/pupop_deletemsg";

  void OnBackKey() override { OnClickCloseBtn(); }

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("question", content);
    bind("yes", btnNormal);
    bind("btnGray", btnGray);
    bind("OnClickYesBtn", &HallTeamDelmsgWindow::OnClickYesBtn);
    bind("OnClickCloseBtn", &HallTeamDelmsgWindow::OnClickCloseBtn);
  }

  void OnShow(const Args& args) override {
    btnGray->SetActive(false);
    if (args.Get<std::string>(0) == "leaveTeam") {
      state = kLeaveTeam;
      teamId = TeamHelper::OwnTeam().GetInt("id");
    } else {
      state = kDeleteMessage;
      messageId = args.Get<int>(1);
    }
    content->SetText(Word::GetWord(state == kLeaveTeam ? "DeleteMsg_stn1" : "DeleteMsg_stn"));
    Listen(NOTICE_CONNECTON_CLOSE, &ViewComponent::HideLoading);
    Listen(NOTICE_TEAM_LEAVE, &BaseWindow::Close);
    Listen(NOTICE_TEAM_RELOAD_MESSAGE, &BaseWindow::Close);
  }

  void OnClose() override {
    HideLoading();
    RemoveAllLister();
  }

  void OnClickYesBtn() {
    ShowLoading(true);
    btnGray->SetActive(true);
    const auto onReply = [this](const Json&) { Close(); };
    if (state == kDeleteMessage) {
      TeamHelper::RequestLatest("chat_del_team_message", Json::Object({{"message_ids", messageId}}), {this, onReply});
    } else {
      TeamHelper::RequestLatest("team_exit", Json::Object({{"team_id", teamId}}), {this, onReply});
    }
  }

  void OnClickCloseBtn() {
    if (state == kLeaveTeam) PopupWindow("HallTeamInfoLeaveWindow");
    Close();
  }

  static constexpr int kLeaveTeam = 0, kDeleteMessage = 1;

  Ref<Text> content;
  /// The grey button stands over the usual one while the request runs.
  Ref<Node> btnNormal, btnGray;
  int state = kLeaveTeam;
  int teamId = 0, messageId = 0;
};

TOVIK_WINDOW(HallTeamDelmsgWindow);

}  // namespace tovik
