#include "engine/ui/text.h"
#include "framework/constants/notices/teams.h"
#include "framework/framework.h"
#include "teams/chat/chat_cell_base.h"
#include "teams/shared/team_helper.h"

namespace tovik {

/// A request to join the team. It goes away with any reply to its answer; a new list brings it back if it still stands.
class RequireJoinTeamCell final : public ChatCellBase {
  static constexpr float kGoneScale = 0.1f, kShrinkSeconds = 0.3f;

  void Bind(Binder& bind) override {
    bind("nickName", nickName);
    bind("OnClickRequestJoinBtn", &RequireJoinTeamCell::OnClickRequestJoinBtn);
  }

  void SetInformation() override { nickName->SetText(data.GetString("user_info", "name")); }
  int requestId() const { return data.GetInt("request_id"); }

  void OnClickRequestJoinBtn(std::string type) {
    const auto onReply = [this, request = data](const Json& reply) {
      if (Shows(request)) Shrink();
      if (reply.GetInt("code") == 0) Request("chat_get_team_message", TeamHelper::OwnTeamParams());
    };
    TeamHelper::RequestLatest("notify_review_join_team", Json::Object({{"type", type}, {"request_id", requestId()}}),
                              {this, onReply});
  }

  void Shrink() {
    tween::Scale(node, kGoneScale, kShrinkSeconds).OnComplete(kNoOwner, [request = data] {
      SendNotification(NOTICE_TEAM_DEL_CHAT_MESSAGE, request);
    });
  }

  Ref<Text> nickName;
};

TOVIK_COMPONENT(RequireJoinTeamCell);

}  // namespace tovik
