#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "teams/chat/chat_cell_base.h"

namespace tovik {

class ChatCellControl;

/// A request for lives, with a heart for each that it has received. By itself, the player's own request.
class OwnHeartCell : public ChatCellBase {
 protected:
  void Bind(Binder& bind) override;
  void Fill() override;
  void ShowHearts(int count);

 private:
  Ref<Text> nameLabel;
  std::vector<Ref<Node>> heart;
};

/// Another member's request, with the button that sends a life.
class OtherHeartCell final : public OwnHeartCell {
 public:
  /// Shrinks the row away and has the chat drop its message.
  void Collapse();

  /// The row that holds the cell.
  Ref<ChatCellControl> parent;

  /// The request's id, which a life is sent to.
  int helpId() const { return data.GetInt("help_info", "id"); }
  /// The lives received so far, as kept in the shared record.
  int nowProgress() const { return data.GetInt("help_info", "help_num"); }

 private:
  void Bind(Binder& bind) override;
  void Fill() override;
  void OnClickHelpBtn();
  void OnClickHelpGrayBtn();

  Ref<Node> helpBtn, helpBtnGray;
};

}  // namespace tovik
