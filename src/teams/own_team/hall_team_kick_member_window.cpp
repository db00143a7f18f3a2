/*
 * Confirms the removal of a member, sends the request and closes without waiting for the reply. A
 * successful reply asks for the team again, and HallTeamView stores the answer and announces the
 * change, which refreshes the member list.
 */
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "teams/shared/team_helper.h"

namespace tovik {

/// Asks the leader before removing a member, whose record is its argument.
class HallTeamKickMemberWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/team/pupop_kickmember";

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("beKickedName", beKickedName);
    bind("OnClickYesBtn", &HallTeamKickMemberWindow::OnClickYesBtn);
  }

  void OnShow(const Args& args) override {
    const Json member = args.Get<Json>();
    beKickedName->SetText(member.GetString("nickname"));
    beKickedId = member.GetInt("user_id");
  }

  void OnClickYesBtn() {
    // It captures nothing and is sent with kNoOwner, because the window is closed before the reply
    // is due. After a failure the team is not reloaded.
    const auto onReply = [](const Json& reply) {
      if (reply.GetInt("code") == 0) Request("team_get_join_team");
    };
    TeamHelper::RequestLatest("team_fire", Json::Object({{"user_id", beKickedId}}), {kNoOwner, onReply});
    Close();
  }

  Ref<Text> beKickedName;
  int beKickedId = 0;
};

TOVIK_WINDOW(HallTeamKickMemberWindow);

}  // namespace tovik
