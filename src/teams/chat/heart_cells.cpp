/*
 * Shows requests for lives and the hearts they have received. Another member's request also picks
 * the active or the gray button by whether the player has helped. A tap goes to the chat view,
 * which refills the cell after the reply and calls `Collapse` once the request is complete.
 */
#include "teams/chat/heart_cells.h"

#include "framework/constants/notices/teams.h"
#include "framework/framework.h"
#include "teams/chat/hall_team_chat_view.h"
#include "teams/shared/team_helper.h"

namespace tovik {
namespace {

constexpr float kRequestHeight = 175;
constexpr float kCollapseSeconds = 0.4f;

}  // namespace

TOVIK_COMPONENT(OwnHeartCell);
TOVIK_COMPONENT(OtherHeartCell);

void OwnHeartCell::Bind(Binder& bind) {
  ChatCellBase::Bind(bind);
  bind("nameLabel", nameLabel);
  bind.All("heart", heart);
}

void OwnHeartCell::Fill() {
  nameLabel->SetText(data.GetString("user_info", "name"));
  ShowHearts(data.GetInt("help_info", "help_num"));
}

void OwnHeartCell::ShowHearts(int count) {
  // A count of 2 lights the hearts 0 and 1; a count above the number of hearts lights them all.
  for (int index = 0; index < std::ssize(heart); ++index) heart[index]->SetActive(index < count);
}

void OtherHeartCell::Bind(Binder& bind) {
  OwnHeartCell::Bind(bind);
  bind("helpBtn", helpBtn);
  bind("helpBtnGray", helpBtnGray);
  bind("OnClickHelpBtn", &OtherHeartCell::OnClickHelpBtn);
  bind("OnClickHelpGrayBtn", &OtherHeartCell::OnClickHelpGrayBtn);
}

void OtherHeartCell::Fill() {
  OwnHeartCell::Fill();
  // `Collapse` takes the layout's height to 0, so a reused cell needs it set again.
  layout->SetHeight(kRequestHeight);
  const bool hasHelped = data.GetBool("help_info", "have_help");
  helpBtn->SetActive(!hasHelped);
  helpBtnGray->SetActive(hasHelped);
}

void OtherHeartCell::Collapse() {
  const Ref<ChatCellControl> row = parent;
  if (!row) return;
  const auto resize = [this, row](float height) {
    layout->SetHeight(height);
    row->node->SetHeight(height);
    // Measured again at each step, so that the list closes up as the row shrinks.
    if (const Ref<RecyclingList> list = row->node->GetInParents<RecyclingList>()) list->RemeasureRow(row->Index());
  };
  // Kept in the row, where a refill ends it. The message is captured now, since `data` changes if
  // the cell is filled again.
  row->tween = tween::Sequence()
                   .SetTarget(row->node)
                   .Append(tween::Scale(row->node, 0, kCollapseSeconds))
                   .Join(tween::Value(PreferredHeight(), 0, kCollapseSeconds, this, resize))
                   .OnComplete(kNoOwner, [message = data] { SendNotification(NOTICE_TEAM_DEL_CHAT_MESSAGE, message); });
  ShowHearts(0);
}

void OtherHeartCell::OnClickHelpBtn() { node->GetInParents<HallTeamChatView>()->SendLife(data, helpBtn->Position()); }

void OtherHeartCell::OnClickHelpGrayBtn() { TeamHelper::ShowTipAt("Tips_help_gray", helpBtnGray->Position()); }

}  // namespace tovik
