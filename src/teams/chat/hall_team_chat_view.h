#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "framework/views/view_component.h"
#include "teams/chat/chat_cell_base.h"

namespace tovik {

class CountDownTimer;
class InputField;
class OtherHeartCell;

/// The kind of cell in a row of the team's chat.
enum class ChatCellType { none, ownHeart, otherHeart, ownChat, otherChat, memberJoin };

/// The team's chat: lines, requests for lives and requests to join. It holds only the last list from the server and
/// fetches it anew on every change, also while it is hidden.
class HallTeamChatView final : public ViewComponent {
 public:
  void Init(const Args& args = {}) override;

  /// Shows the size of the inbox.
  void SetLivesState();
  /// Answers a request for lives, unless another answer is on its way. The coin for it flies from `button`.
  void SendLife(const Json& request, Vec3 button);

  /// What the rows show: the messages, oldest first, then an empty entry for the blank row at the bottom.
  const std::vector<Json>& Entries() const { return list_chatview; }
  /// The newest message pops in as its row is filled.
  bool IsAddNewChat() const { return isAddNewChat; }
  ChatCellPool& Cells() { return cells; }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

  void OnChangeTeamInfo();
  void GetTeamMessage();
  void Forget();
  void ReloadTeamMessage();
  void HandleMessage(const Json& reply);
  void AnalyticMessage();
  /// At the chat's scrolling speed; returns how long it takes.
  float ScrollToLastEntry();
  void LocalDeleteMessage(const Json& message);
  void ChatContentFinishEvent();
  void OnClickChatBtn();

  // Lives, in hall_team_chat_view_lives.cpp.
  void UpdateHelpBtn();
  void ShowAskBtn(bool isReady);
  void ParseTime();
  void OnClickAskLivesBtn();
  void OnClickAskLivesGrayBtn();
  void OnClickLivesBtn();
  void HandleHelp(const Json& reply, const Json& request, Vec3 button);
  /// The record of that request in the present list, else the given one.
  Json Current(const Json& request) const;
  /// None while it is out of sight.
  Ref<OtherHeartCell> CellOf(const Json& request) const;

  Ref<RecyclingList> chatScrollView;
  Ref<InputField> chatInput;
  Ref<Node> inputLine, disableChat, askLives, askLivesGray;
  Ref<Text> onLine, nextAskLiveTimeLabel, livesText;
  Ref<Image> livesImage;
  /// The inbox with lives in it, and empty.
  static constexpr std::array<const char*, 2> livesSprites = {"icon_heart", "team_heart_empty"};
  Ref<CountDownTimer> nextAskLiveControl;

  /// Oldest first, and the empty bottom entry.
  std::vector<Json> list_chatview;
  ChatCellPool cells;
  /// The time of the newest message, 0 before the first list, and its id, which orders the messages of one second.
  int64_t lastChatTime = 0;
  int lastChatId = 0;
  /// When the player may next ask for lives, in seconds, as last read.
  double nextRequestHelpTime = 0;
  bool isFirstLoad = true, isAddNewChat = true, isNeedRefresh = false;
  bool isSendingLife = false;
};

/// A row of the team's chat, which lends itself the cell of its message's kind.
class ChatCellControl final : public ChatRowControl<ChatCellType> {
 public:
  void ScrollCell(int index) override;

  /// A running animation of the row, which a refill ends.
  Tween tween;

 private:
  ChatCellPool* Pool() const override { return chatView ? &chatView->Cells() : nullptr; }

  Ref<HallTeamChatView> chatView;
};

}  // namespace tovik
