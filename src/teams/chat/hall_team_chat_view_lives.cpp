// The chat's lives: asking for them, sending them, and the inbox.

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/codes.h"
#include "framework/constants/notices/player.h"
#include "framework/constants/notices/teams.h"
#include "framework/constants/prop_codes.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/layers/layer_config_model.h"
#include "player/props/prop_helper.h"
#include "player/tasks/hall_task_model.h"
#include "player/widgets/count_down_timer.h"
#include "player/words/word.h"
#include "teams/chat/hall_team_chat_view.h"
#include "teams/chat/heart_cells.h"
#include "teams/shared/team_helper.h"

namespace tovik {
namespace {

using KvConst::HeartData::MaxHelp;

constexpr int kInboxEvent = 202491130;
constexpr int kCoinsPerLife = 1;
constexpr float kCollapseDelay = 0.2f;

int InboxSize() { return UserInfoModel::Instance().LiveList().Size(); }

// Books one life sent: coin, task count and the player's own tally. The notice goes last, after
// `canHelpNum` has been lowered; this view answers it with `UpdateHelpBtn`.
void RewardHelp(Vec3 button) {
  SendNotification(NOTICE_GET_GOLD_POS_CALLBACK, GainCoinData{.pos = button});
  PropHelper::ChangePropCount(KvConst::PROP_ID::COIN, kCoinsPerLife);
  HallTaskModel::AddTaskCount(KvConst::HallTaskType::SendHearts, 1);
  TeamHelper::CountOwnHelp();
  BIClientLog::LIVE_COIN_DETAIL("pro_coins", "team_send", kCoinsPerLife);
  const Json game = UserInfoModel::Instance().Game();
  game.Set("canHelpNum", game.GetInt("canHelpNum") - 1);
  SendNotification(NOTICE_TEAM_RED_CHANGE);
}

}  // namespace

void HallTeamChatView::UpdateHelpBtn() {
  nextRequestHelpTime = UserInfoModel::Instance().Game().GetDouble("nextRequestHelpTime");
  const bool isReady = nextRequestHelpTime < GlobalFunc::CurrentTimeSec();
  ShowAskBtn(isReady);
  if (isReady) return;
  // The timer gets milliseconds. The limit keeps the cast within range, and the 64-bit factor
  // keeps the product from overflowing: 1700000000 becomes 1700000000000.
  nextAskLiveControl->SetEndTime(int64_t{1000} *
                                 static_cast<uint32_t>(std::min<double>(nextRequestHelpTime, UINT32_MAX)));
  ParseTime();
}

void HallTeamChatView::ShowAskBtn(bool isReady) {
  askLives->SetActive(isReady);
  askLivesGray->SetActive(!isReady);
}

void HallTeamChatView::ParseTime() {
  // A time already past counts as 0. 3725000 ms are 62 minutes, shown as 1 and 2; 125900 ms are
  // shown as 2 and 5.
  const int64_t seconds = std::max<int64_t>(nextAskLiveControl->remainTime, 0) / 1000, minutes = seconds / 60;
  nextAskLiveTimeLabel->SetText(minutes >= 60 ? Word::Format("Team_chat_btn_graytime", minutes / 60, minutes % 60)
                                              : Word::Format("Team_chat_btn_graytime2", minutes, seconds % 60));
}

void HallTeamChatView::OnClickAskLivesBtn() {
  // Stopped first, so that the timer does not write over the label emptied below.
  nextAskLiveControl->Stop();
  const int capacity = LayerConfigModel::Instance().GetInt("Maxlifebox");
  if (InboxSize() >= capacity) return ShowToast(Word::Format("Tips_livesbox_full", capacity));
  // Turns gray before the reply, so that a second tap does not ask again.
  ShowAskBtn(false);
  nextAskLiveTimeLabel->SetText("");
  const auto onReply = [](const Json& reply) {
    if (reply.GetInt("code") != 0) return TeamHelper::ShowTip("Tips_wrongcnt");
    Request("chat_get_team_message", TeamHelper::OwnTeamParams());
  };
  // The reply merely fetches the list with the new request in it, so it can be dropped when the
  // view is gone.
  TeamHelper::RequestLatest("team_request_lives", TeamHelper::OwnTeamParams().Set("type", "help"),
                            Callback<const Json&>::WhileAlive(this, onReply));
  BIClientLog::ASK_LIVES();
}

void HallTeamChatView::OnClickAskLivesGrayBtn() { TeamHelper::ShowTip("Tips_asklives_gray"); }

void HallTeamChatView::SetLivesState() {
  livesImage->SetSprite(livesSprites.at(InboxSize() > 0 ? 0 : 1));
  livesText->SetText(InboxSize() > 0 ? std::to_string(InboxSize()) : "");
}

void HallTeamChatView::OnClickLivesBtn() {
  using KvConst::LiveWindowFrom::TeamView;
  BIClientLog::BI_COMMON(kInboxEvent, {TeamView, InboxSize(), UserInfoModel::Instance().GetInt("server", "heart")});
  PopupWindow("HallLivesWindow", TeamView);
}

void HallTeamChatView::SendLife(const Json& request, Vec3 button) {
  // Tests and sets in one step. `HandleHelp` clears the flag, as does a closed connection.
  if (std::exchange(isSendingLife, true)) return;
  const Json params = TeamHelper::OwnTeamParams().Set("help_id", request.GetInt("help_info", "id"));
  // The record is looked up when the reply arrives: a list fetched meanwhile holds new records,
  // and a change to the old one would not show.
  TeamHelper::RequestLatest("team_send_lives", params, {this, [this, request, button](const Json& reply) {
                                                          HandleHelp(reply, Current(request), button);
                                                        }});
  BIClientLog::SEND_LIVES(params.GetString("team_id"), request.GetString("user_info", "name"));
}

void HallTeamChatView::HandleHelp(const Json& reply, const Json& request, Vec3 button) {
  isSendingLife = false;
  // Rounded so that it never says 0: a countdown of 59 gives 1, and 125 gives 3.
  if (reply.GetInt("code") != 0) return ShowToast(Word::Format("Tips_life_send", reply.GetInt("countdown") / 60 + 1));
  // Stops at `MaxHelp`, even if a fetched list has already counted this life.
  const int progress = std::min(request.GetInt("help_info", "help_num"), MaxHelp - 1) + 1;
  // Written to the shared record, so a row out of sight shows it when it is next filled.
  request.Ensure("help_info").Set("help_num", progress).Set("have_help", true);
  // Comes before the `IsReleased` check: the life was sent, so the reward is due even if the view
  // has gone.
  RewardHelp(button);
  if (IsReleased()) return;
  if (const Ref<OtherHeartCell> cell = CellOf(request)) cell->SetInformation(request, false);
  if (progress < MaxHelp) return;
  // The cell is looked up again after the delay, because its row may have scrolled away or taken
  // another message. With no cell to shrink, the message is dropped at once.
  After(kCollapseDelay, [this, request] {
    const Ref<OtherHeartCell> cell = CellOf(request);
    cell ? cell->Collapse() : LocalDeleteMessage(request);
  });
}

Json HallTeamChatView::Current(const Json& request) const {
  const auto idOf = [](const Json& message) { return message.Find("help_info", "id"); };
  const auto found = std::ranges::find(list_chatview, idOf(request), idOf);
  return found != list_chatview.end() ? *found : request;
}

Ref<OtherHeartCell> HallTeamChatView::CellOf(const Json& request) const {
  for (const Ref<Node> row : chatScrollView->VisibleRows()) {
    if (const Ref<OtherHeartCell> cell = row->GetInChildren<OtherHeartCell>(); cell && cell->Shows(request))
      return cell;
  }
  return {};
}

}  // namespace tovik
