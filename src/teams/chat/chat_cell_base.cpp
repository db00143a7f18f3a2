#include "teams/chat/chat_cell_base.h"

namespace tovik {
namespace {

constexpr float kPopSeconds = 0.3f;

}  // namespace

void ChatCellBase::Reload(RecyclingList&, int, Json entry) {
  data = std::move(entry);
  node->SetScale(1);
  SetInformation();
}

void ChatCellBase::OnRecycled() {
  tween::Kill(node);
  data = {};
}

void ChatCellBase::PopIn() {
  node->SetScale(0);
  tween::Scale(node, 1, kPopSeconds);
}

}  // namespace tovik
