#include "engine/ui/text.h"
#include "framework/framework.h"
#include "teams/chat/chat_cell_base.h"
#include "teams/chat/hall_team_chat_view.h"
#include "teams/shared/team_helper.h"

namespace tovik {

/// A request to join the team. Any reply to its answer takes the cell away and leaves its row empty; the request stays
/// in the list until the next fetch, which brings it back if it still stands.
class RequireJoinTeamCell final : public ChatCellBase {
  static constexpr float kGoneScale = 0.1f, kShrinkSeconds = 0.3f;

  void Bind(Binder& bind) override {
    ChatCellBase::Bind(bind);
    bind("nickName", nickName);
    bind("OnClickRequestJoinBtn", &RequireJoinTeamCell::OnClickRequestJoinBtn);
  }

  void Fill() override {
    nickName->SetText(data.GetString("user_info", "name"));
    requestId = data.GetInt("request_id");
  }

  void OnClickRequestJoinBtn(std::string type) {
    const auto onReply = [this, request = data](const Json& reply) {
      if (Shows(request)) Discard();
      if (reply.GetInt("code") == 0) Request("chat_get_team_message", TeamHelper::OwnTeamParams());
    };
    TeamHelper::RequestLatest("notify_review_join_team", Json::Object({{"type", type}, {"request_id", requestId}}),
                              {this, onReply});
  }

  /// Never goes back to its pool.
  void Discard() {
    if (const Ref<ChatCellControl> row = node->GetInParents<ChatCellControl>()) row->ForgetCur();
    tween::Scale(node, kGoneScale, kShrinkSeconds).OnComplete(kNoOwner, [cell = node] { cell->Destroy(); });
  }

  Ref<Text> nickName;
  int requestId = 0;
};

TOVIK_COMPONENT(RequireJoinTeamCell);

}  // namespace tovik
