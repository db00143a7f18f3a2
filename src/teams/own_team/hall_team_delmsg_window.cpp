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
    bind("btnGray", btnGray);
    bind("OnClickYesBtn", &HallTeamDelmsgWindow::OnClickYesBtn);
    bind("OnClickCloseBtn", &HallTeamDelmsgWindow::OnClickCloseBtn);
  }

  void OnShow(const Args& args) override {
    isLeaving = args.Get<std::string>(0) == "leaveTeam";
    params = isLeaving ? TeamHelper::OwnTeamParams() : Json::Object({{"message_ids", args.Get<int>(1)}});
    content->SetText(Word::GetWord(isLeaving ? "DeleteMsg_stn1" : "DeleteMsg_stn"));
    btnGray->SetActive(false);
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
    TeamHelper::RequestLatest(isLeaving ? "team_exit" : "chat_del_team_message", params,
                              {this, [this](const Json&) { Close(); }});
  }

  void OnClickCloseBtn() {
    if (isLeaving) PopupWindow("HallTeamInfoLeaveWindow");
    Close();
  }

  Ref<Text> content;
  Ref<Node> btnGray;
  Json params;
  bool isLeaving = false;
};

TOVIK_WINDOW(HallTeamDelmsgWindow);

}  // namespace tovik
