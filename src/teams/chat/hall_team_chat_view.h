#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "framework/views/view_component.h"

namespace tovik {

class CountDownTimer;
class InputField;
class OtherHeartCell;

/// The team's chat: lines, requests for lives and requests to join. It holds only the last list from the server and
/// fetches it anew on every change, also while it is hidden.
class HallTeamChatView final : public ViewComponent {
 public:
  void Init(const Args& args = {}) override;

  /// Shows the size of the inbox.
  void SetLivesState();
  /// Answers a request for lives, unless another answer is on its way. The coin for it flies from `button`.
  void SendLife(const Json& request, Vec3 button);

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;

  void OnChangeTeamInfo();
  void GetTeamMessage();
  void Forget();
  void ReloadTeamMessage();
  void HandleMessage(const Json& reply);
  void AnalyticMessage();
  /// At the chat's scrolling speed; returns how long it takes.
  float ScrollToLastEntry();
  void ScrollToNewest();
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

  /// Oldest first.
  std::vector<Json> list_chatview;
  /// The time of the newest message, 0 before the first list, and its id, which orders the messages of one second.
  int64_t lastChatTime = 0;
  int lastChatId = 0;
  /// When the player may next ask for lives, in seconds, as last read.
  double nextRequestHelpTime = 0;
  bool isFirstLoad = true, isAddNewChat = false, isNeedRefresh = false;
  /// The message whose row pops in while the list scrolls to it.
  Json arriving;
  bool isSendingLife = false;
};

}  // namespace tovik
