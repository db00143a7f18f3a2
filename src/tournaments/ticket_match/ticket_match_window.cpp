/*
 * Draws the main ticket match window, where one section at a time reflects the match status.
 * UpdateUI looks the status up in kSections, SetNodeStatus switches the nodes and remembers the
 * section's analytics name, and the button handlers build their log entries from that name. The
 * first draw may use a status passed by the caller, and later draws, triggered by the update
 * notice, use the model's. Leaving a failed match also sends an accept. A help window without
 * behaviour of its own is defined at the end.
 */
#include "framework/constants/activity_codes.h"
#include "framework/constants/notices/tournaments.h"
#include "framework/framework.h"
#include "hall/home/hall_home_view.h"
#include "hall/scene/hall_main_scene.h"
#include "player/hall_facade/hall_facade.h"
#include "player/popup_queue/queued_window.h"
#include "player/widgets/count_down_timer.h"
#include "player/words/word.h"
#include "tournaments/ticket_match/ticket_match.h"

namespace tovik {
namespace {

using namespace TicketMatch;
namespace Status = KvConst::TicketInfoStatus;

// Ties a match status to the prefab node that presents it.
struct Section {
  int status;
  const char* node;
  /// The section's name in analytics.
  const char* windowName;
};
// Several statuses may share a node, as noJoin and rank do, so a node name does not identify a
// row. A status without a row here leaves the window on the section it already shows.
constexpr Section kSections[] = {
    {Status::noJoin, "goingNode", "continue"},         {Status::rank, "goingNode", "continue"},
    {Status::pass, "successNode", "success"},          {Status::have_match_after, "timeMatchNode", "nexttime"},
    {Status::no_match_after, "endMatchNode", "ready"}, {Status::fail, "failNode", "fail"}};

// Pass and fail have events of their own. Among the rest, statuses up to rank are logged as
// "passlevel", although their windowName is "continue", and later ones by their windowName.
void LogOpening(const Section& section) {
  if (section.status == Status::pass) return Log(BI::PassShown);
  if (section.status == Status::fail) return Log(BI::FailShown, {Model().HasPassLevel()});
  Log(BI::WindowShown, {section.status <= Status::rank ? "passlevel" : section.windowName});
}

}  // namespace

/// The state of the ticket match. It opens on the section of the status that it is shown with, or else of the model's,
/// and follows the model from then on.
class TicketMatchWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/ticket_match/ticket_main";

 private:
  void Bind(Binder& bind) override;
  void OnShow(const Args& args) override;
  void OnClose() override { RemoveAllLister(); }

  void UpdateUI(std::optional<int> openingStatus);
  void SetNodeStatus(const Section& shown);
  void OnClickExchangeBtn();
  void OnClickCloseBtn();
  void OnClickHelpBtn();
  void OnClickPlayBtn();
  void OnClickFailBtn();

  // Set by SetNodeStatus and used as a prefix in the logs, so closing on the pass section logs
  // "successclose". It stays empty until a known status has been drawn.
  std::string windowName;
  Ref<Node> matchNode, noMatchNode;
  Ref<Text> curTicketsText, poolTicketsText, levelText, joinCountText, completeCountText, rewardText, goingText,
      failText;
  Ref<Image> levelFill, failFill;
  Ref<CountDownTimer> countDown, nextMatchCountDown;
};
TOVIK_WINDOW(TicketMatchWindow);

void TicketMatchWindow::Bind(Binder& bind) {
  QueuedWindow::Bind(bind);
  bind("matchNode", matchNode);
  bind("noMatchNode", noMatchNode);
  bind("curTickets/label", curTicketsText);
  bind("poolTickets/amount", poolTicketsText);
  bind("joinCount/amount", joinCountText);
  bind("completeCount/amount", completeCountText);
  bind("rewardText", rewardText);
  bind("goingText", goingText);
  bind("goingNode/progress/label", levelText);
  bind("goingNode/progress/fill", levelFill);
  bind("failNode/progress/label", failText);
  bind("failNode/progress/fill", failFill);
  bind("countDown", countDown);
  bind("nextMatchCountDown", nextMatchCountDown);
  bind("OnClickExchangeBtn", &TicketMatchWindow::OnClickExchangeBtn);
  bind("OnClickCloseBtn", &TicketMatchWindow::OnClickCloseBtn);
  bind("OnClickHelpBtn", &TicketMatchWindow::OnClickHelpBtn);
  bind("OnClickPlayBtn", &TicketMatchWindow::OnClickPlayBtn);
  bind("OnClickFailBtn", &TicketMatchWindow::OnClickFailBtn);
}

void TicketMatchWindow::OnShow(const Args& args) {
  // A status given by the caller counts for this draw alone. The listener below passes none, so
  // the next notice switches to the model's status.
  UpdateUI(args.Has(0) ? std::optional(args.Get<int>(0)) : std::nullopt);
  Listen(NOTICE_TICKET_MATCH_UPDATE_UI, [this] { UpdateUI({}); });
}

void TicketMatchWindow::UpdateUI(std::optional<int> openingStatus) {
  const TicketMatchModel& match = Model();
  const Section* section = std::ranges::find(kSections, openingStatus.value_or(match.Status()), &Section::status);
  // An unknown status skips the section change and the opening log, but the figures below are
  // still refreshed.
  if (section != std::end(kSections)) {
    SetNodeStatus(*section);
    // Only a draw with a passed status is logged, which keeps repeated notices from logging
    // further openings.
    if (openingStatus) LogOpening(*section);
  }
  ShowNumber(curTicketsText, match.CurrentTickets());
  ShowNumber(poolTicketsText, match.PoolTickets());
  ShowNumber(rewardText, match.RewardTickets());
  ShowNumber(joinCountText, match.JoinCount());
  ShowNumber(completeCountText, match.CompleteCount());
  // The divisor is at least 1, so a target of 0 cannot divide by zero. Passing 3 of 5 levels gives
  // 0.6, and 6 of 5 gives 1.2, which the clamp below brings to 1.
  const float progress = static_cast<float>(match.HasPassLevel()) / std::max(match.TargetLevel(), 1);
  // Both progress bars get the same values whichever section is visible, so neither is stale when
  // its section appears.
  for (const auto& [text, fill] : {std::pair(levelText, levelFill), std::pair(failText, failFill)}) {
    text->SetText(Word::Format("Ticket_pl", match.HasPassLevel(), match.TargetLevel()));
    fill->SetFill(std::clamp(progress, 0.f, 1.f));
  }
  goingText->SetText(Word::Format("Ticket_stn1", match.TargetLevel()));
  // One timer runs to the end of the match and the other to its beginning. Both are set on every
  // draw, whatever the section.
  countDown->SetEndTime(match.EndTime());
  nextMatchCountDown->SetEndTime(match.BeginTime());
}

void TicketMatchWindow::SetNodeStatus(const Section& shown) {
  const Ref<Node> shownNode = node->FindDeep(shown.node);
  for (const Section& section : kSections) {
    const Ref<Node> sectionNode = node->FindDeep(section.node);
    // Compares nodes, not rows. For noJoin the loop reaches goingNode twice, through its own row
    // and through rank's, and a comparison of rows would switch it off again on the second visit.
    sectionNode->SetActive(sectionNode == shownNode);
  }
  // The sections sit inside one of two parent nodes, and the parent must be active too for the
  // chosen section to be seen.
  for (const Ref<Node> half : {matchNode, noMatchNode}) half->SetActive(shownNode->IsInside(half));
  windowName = shown.windowName;
}

void TicketMatchWindow::OnClickExchangeBtn() {
  PopupWindow("TicketMatchExchangeWindow");
  Log(BI::ExchangeOpened, {windowName});
}

void TicketMatchWindow::OnClickCloseBtn() {
  Log(BI::WindowButton, {windowName + "close"});
  // Closing a failed match sends the same accept as the fail button. The test reads the model's
  // current status, which can differ from the section that the window was opened on.
  if (Model().Status() == Status::fail) SendAccept();
  Close();
}

void TicketMatchWindow::OnClickHelpBtn() {
  PopupWindow("TicketMatchHelpWindow");
  Log(BI::WindowButton, {windowName + "help"});
}

void TicketMatchWindow::OnClickPlayBtn() {
  // Starts play through the hall's own button handler, so the level begins just as it does from
  // the hall.
  HallFacade::instanceScene->HallHomeView->OnClickPlayLevel();
  Close();
  Log(BI::WindowButton, {"passlevel"});
}

void TicketMatchWindow::OnClickFailBtn() {
  SendAccept();
  Close();
}

class TicketMatchHelpWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/ticket_match/ticket_help";
};
TOVIK_WINDOW(TicketMatchHelpWindow);

}  // namespace tovik
