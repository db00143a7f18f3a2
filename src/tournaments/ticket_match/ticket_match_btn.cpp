/*
 * Draws the ticket match's button and opens its windows, on a tap or from the hall's queue.
 * SetShowData redraws the button on three notices, from the level rule and the model. A tap goes
 * through OnClickBtn to TryPopWindow, which locks further taps and asks the server, and OnInfo
 * opens the window for the status in the reply. The `timeOut` timer decides whether an answer
 * counts: a reply that finds it no longer pending opens nothing.
 */
#include "framework/constants/activity_codes.h"
#include "framework/constants/notices/activities.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/tournaments.h"
#include "framework/framework.h"
#include "player/activity_info/activity_info_model.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/layers/layer_config_model.h"
#include "player/widgets/count_down_timer.h"
#include "shell/network/tcp.h"
#include "tournaments/ticket_match/ticket_match.h"

namespace tovik {
namespace {

using namespace TicketMatch;
namespace Status = KvConst::TicketInfoStatus;

constexpr float kPatienceSeconds = 1;

/// The match's figures are not stored, so without the server a window would show only zeros.
void AutoShow(std::string_view window, const Args& args = {}) {
  if (!TCP::IsConnected() || !PopupWindow(window, args)) HallFacade::DoNextTask(true);
}

}  // namespace

/// The ticket match on the home page. A tap asks the server first, and opens the window that its answer calls for.
class TicketMatchBtn final : public ViewComponent {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  // The hall's queue calls these when it comes to the match; each hands the queue on if it shows nothing.
  static void AutoShowRankWindow() { AutoShow("TicketMatchJoinWindow"); }
  // The same window serves a failure; the status passed along tells the two apart.
  static void AutoShowCompleteWindow() { AutoShow("TicketMatchWindow", Status::pass); }
  static void AutoShowRewardWindow() { AutoShow("TicketMatchRewardWindow"); }
  static void AutoShowFailWindow() { AutoShow("TicketMatchWindow", Status::fail); }

  void SetShowData();
  void OnCountDownFinish() { ShowRunning(false); }
  void ShowRunning(bool isRunning);
  void OnClickBtn();
  void TryPopWindow();
  void OnInfo(const Json& reply);

  /// False while a tap waits for its answer, for a second at most.
  bool canClick = true;
  Timer timeOut;
  Ref<Node> timeNode, blueNode, passNode;
  Ref<CountDownTimer> countDown;
  Ref<Animator> ani;
};
TOVIK_COMPONENT(TicketMatchBtn);

void TicketMatchBtn::Bind(Binder& bind) {
  ViewComponent::Bind(bind);
  bind("timeNode", timeNode);
  bind("blueNode", blueNode);
  bind("passNode", passNode);
  bind("countDown", countDown);
  bind("ani", ani);
  bind("OnClickBtn", &TicketMatchBtn::OnClickBtn);
  bind("OnCountDownFinish", &TicketMatchBtn::OnCountDownFinish);
}

void TicketMatchBtn::OnCreate() {
  Listen(NOTICE_BACK_TO_HALL, &TicketMatchBtn::SetShowData);
  Listen(NOTICE_ACTIVITY_INFO_CHANGE, &TicketMatchBtn::SetShowData);
  Listen(NOTICE_TICKET_MATCH_UPDATE_UI, &TicketMatchBtn::SetShowData);
  Listen(NOTICE_TICKET_MATCH_RANK_SHOW, [] { AutoShowRankWindow(); });
  Listen(NOTICE_TICKET_MATCH_COMPLETE_SHOW, [] { AutoShowCompleteWindow(); });
  Listen(NOTICE_TICKET_MATCH_REWARD_SHOW, [] { AutoShowRewardWindow(); });
  Listen(NOTICE_TICKET_MATCH_FAIL_SHOW, [] { AutoShowFailWindow(); });
}

void TicketMatchBtn::SetShowData() {
  const Json rule = LayerConfigModel::Instance().GetValue("ticket_match");
  // A closed match or a level below "start_level" hides the button whole, and the nodes inside it
  // are left as they were.
  if (!rule.GetBool("is_open") || UserInfoModel::Instance().currentLevel() < rule.GetInt("start_level")) {
    return SetActive(false);
  }
  const int status = Model().Status();
  // Hides the time alone; the steps below still run in these cases.
  if (!ActivityInfoModel::Instance().GetData(KvConst::ActivityKey::ticketMatch) || status == Status::have_match_after ||
      status == Status::no_match_after) {
    timeNode->SetActive(false);
  }
  countDown->SetActive(Model().EndTime() > 0);
  countDown->SetEndTime(Model().EndTime());
  // Each redraw takes the match as running; OnCountDownFinish turns that round when the time is
  // up.
  ShowRunning(true);
  passNode->SetActive(status == Status::pass || status == Status::success);
}

void TicketMatchBtn::ShowRunning(bool isRunning) {
  blueNode->SetActive(!isRunning);
  ani->SetEnabled(isRunning);
}

void TicketMatchBtn::OnClickBtn() {
  // The && binds before the ?:, so a tap during the wait gets the connection toast just like one
  // without a connection, and the log below counts both.
  TCP::IsConnected() && canClick ? TryPopWindow() : ShowConnectionToast();
  Log(BI::HallButton);
}

void TicketMatchBtn::TryPopWindow() {
  // Locked before the request goes out, and freed by a successful answer or else by the timer.
  canClick = false;
  timeOut = After(kPatienceSeconds, [this] {
    canClick = true;
    ShowConnectionToast();
  });
  Request("match_ticket_info", {}, this, &TicketMatchBtn::OnInfo);
}

void TicketMatchBtn::OnInfo(const Json& reply) {
  // A refused reply leaves the timer running, which then unlocks the button and shows the toast
  // when its second is over. The first test is for a button destroyed while the request was on its
  // way.
  if (IsDestroyed() || !timeOut.IsPending() || reply.GetInt("code") != 0) return;
  timeOut.Cancel();
  canClick = true;
  if (reply.GetInt("status") == Status::success) {
    PopupWindow("TicketMatchRewardWindow");
  } else {
    // The window gets the status from the reply, not the one that the model holds.
    PopupWindow("TicketMatchWindow", reply.GetInt("status"));
  }
}

}  // namespace tovik
