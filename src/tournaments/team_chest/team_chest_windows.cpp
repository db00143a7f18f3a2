/*
 * Shows the team chest's windows and the rows of its member list. The rank window first draws the
 * stored entry, then fills its list when OnDetail gets the reply. Its claim runs from OnReward to
 * OnOpened, with `isClick` and `openMask` set while the answer is awaited and the `patience` timer
 * to end the wait; a granted claim passes on to the chest's own window. The team window sends a
 * player without a team to the hall's team page, and TeamChestCell fills in what MatchRankCell
 * leaves open.
 */
#include "engine/ui/image.h"
#include "framework/constants/codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/framework.h"
#include "hall/scene/hall_main_scene.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/popup_queue/queued_window.h"
#include "player/widgets/count_down_timer.h"
#include "player/widgets/table_show_self_view.h"
#include "player/words/word.h"
#include "shell/network/protocol_config.h"
#include "shell/network/tcp.h"
#include "teams/shared/team_badge.h"
#include "teams/shared/team_helper.h"
#include "tournaments/rankings/match_rank_cell.h"
#include "tournaments/team_chest/team_chest.h"

namespace tovik {
namespace {

constexpr char kDetail[] = "event_team_chest_detail", kOpen[] = "event_team_chest_open";
constexpr float kClaimPatienceSeconds = 5;
/// The own index of a list in which the player does not appear.
constexpr int kNotListed = -2;

}  // namespace

/// The team chest of a player in a team: the team's stars toward its target, the members by stars, and the claim.
class HallTeamChestRankWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/activity_teamchest2";

 private:
  void Bind(Binder& bind) override {
    QueuedWindow::Bind(bind);
    bind("teamName", teamName);
    bind("labelStarCount", labelStarCount);
    bind("content", content);
    bind("teamSign", teamSign);
    bind("countDown", countDown);
    bind("progressBar", progressBar);
    bind("listView", listView);
    bind("nodeMatching", nodeMatching);
    bind("nodeReward", nodeReward);
    bind("ClaimBtn", claimBtn);
    bind("openMask", openMask);
    bind("waittingPos", waittingPos);
    bind("OnReward", &HallTeamChestRankWindow::OnReward);
    bind("OnHelp", &HallTeamChestRankWindow::OnHelp);
  }

  void Init(const Args& args) override {
    QueuedWindow::Init(args);
    Listen(ProtocolConfig::NoticeOf(kDetail), &HallTeamChestRankWindow::OnDetail);
  }

  void OnShow(const Args&) override {
    listView->ScrollToRow(0);
    claimBtn->SetActive(false);
    simpleData = TeamChest::Entry();
    starCount = simpleData.GetInt("star_total");
    propTarget = simpleData.GetInt("prop_target");
    Request(kDetail, Json::Object({{"sn", simpleData.GetString("sn")}}));
    // Without a dark mask, so that the window can be closed while the list is on its way.
    ShowLoading(false, waittingPos->Position());
    DrawState(simpleData.GetInt("status"));
    isClick = false;
    // OnOpened closes the window with the mask still up, so each showing takes it down again.
    openMask->SetActive(false);
  }

  void DrawState(int status) {
    const Json team = TeamHelper::OwnTeam();
    labelStarCount->SetText(fmt::format("{}/{}", starCount, propTarget));
    TeamBadge::Show(teamSign, team.GetString("badge"));
    teamName->SetText(team.GetString("name"));
    countDown->SetEndTime(simpleData.GetLong("end_time"));
    // The cast keeps the fraction: 30 of 120 stars fill 0.25. A target of 0 skips the division and
    // gives a full bar, and stars beyond the target stop at 1.
    progressBar->SetFill(propTarget > 0 ? std::clamp(static_cast<float>(starCount) / propTarget, 0.f, 1.f) : 1);
    // The claim button follows the stars alone, while the text below follows the status, the clock
    // and "reward", so the two need not change together.
    const bool isReached = starCount >= propTarget;
    nodeReward->SetActive(isReached);
    claimBtn->SetActive(isReached);
    nodeMatching->SetActive(!isReached);
    const bool isRunning = status == TeamChest::kInProgress && simpleData.GetLong("end_time") > Clock::WallMs();
    const bool isSuccess = status == TeamChest::kReached || simpleData.GetBool("reward");
    content->SetText(Word::GetWord(isRunning ? "Tchest_joining" : isSuccess ? "Tchest_success" : "Tchest_failed"));
  }

  void OnDetail(const Json& reply) {
    HideLoading();
    data = reply;
    if (reply.GetInt("code") != 0) {
      TeamChest::ShowFailure();
      return Close();
    }
    const Json rows = reply.Find("user_list");
    if (!rows.IsArray() || rows.Size() == 0) return;
    int own = kNotListed;
    for (const Json& row : rows.Items()) {
      // Rankings count from 1 and list rows from 0: ranking 3 is row 2. The mark falls on the
      // right row only if the reply lists the members in the order of their rankings.
      if (row.GetInt("user_id") == TeamHelper::OwnUserId()) own = row.GetInt("ranking") - 1;
    }
    listView->Setup(rows, own);
  }

  void OnReward() {
    if (isClick) return;
    // Checked before the flag is set, so a tap without a connection does not lock the window.
    if (!TCP::IsConnected()) return TeamChest::ShowFailure();
    isClick = true;
    openMask->SetActive(true);
    const std::string sn = UserInfoModel::Instance().Server().GetString("teamChest", "sn");
    Request(kOpen, Json::Object({{"sn", sn}}), this, &HallTeamChestRankWindow::OnOpened);
    // The request itself goes on when the timer runs out; only the wait is given up, so the player
    // can tap again or leave.
    patience = After(kClaimPatienceSeconds, [this] {
      isClick = false;
      openMask->SetActive(false);
      TeamChest::ShowFailure();
    });
  }

  /// The server has given the chest away even when its answer comes late, so a late success opens it all the same.
  void OnOpened(const Json& reply) {
    // To be read before the Cancel, after which the timer would no longer be pending and an answer
    // in time would seem late.
    const bool isLate = !patience.IsPending();
    patience.Cancel();
    isClick = false;
    const bool isOpened = reply.GetInt("code") == 0;
    // The timer has already shown the failure, so a late refusal adds no second toast and leaves
    // the window open.
    if (isLate && !isOpened) return;
    if (isOpened) {
      // The chest's window hands the popup queue on.
      if (PopupWindow("OpenChestWindow", KvConst::PROP_FROM::TEAM_CHEST)) KeepQueue();
    } else {
      TeamChest::ShowFailure();
    }
    Close();
  }

  void OnClickReturnBtn() override {
    // While a claim waits, the return button does nothing; the answer or the timer frees it, after
    // five seconds at the latest.
    if (!isClick) Close();
  }

  void OnHelp() { PopupWindow("Teamchest1HelpWindow"); }

  Json simpleData, data;
  int starCount = 0, propTarget = 0;
  bool isClick = false;
  Timer patience;
  Ref<Text> teamName, labelStarCount, content;
  Ref<Image> teamSign, progressBar;
  Ref<CountDownTimer> countDown;
  Ref<TableShowSelfView> listView;
  Ref<Node> nodeMatching, nodeReward, claimBtn, openMask, waittingPos;
};

/// Invites a player without a team to join one, for the team chest.
class HallTeamChestTeamWindow final : public QueuedWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/activity_teamchest1";

 private:
  void Bind(Binder& bind) override {
    QueuedWindow::Bind(bind);
    bind("countDown", countDown);
    bind("OnJoin", &HallTeamChestTeamWindow::OnJoin);
    bind("OnHelp", &HallTeamChestTeamWindow::OnHelp);
  }
  /// The window is made in the hall, whose pages it turns.
  void OnCreate() override { hallPageView = HallFacade::instanceScene->PagetView; }
  void OnShow(const Args&) override { countDown->SetEndTime(TeamChest::Entry().GetLong("end_time")); }
  void OnJoin() {
    hallPageView->PageTo(KvConst::PageType::team);
    Close();
  }
  void OnHelp() { PopupWindow("Teamchest1HelpWindow"); }

  Ref<CountDownTimer> countDown;
  Ref<PageView> hallPageView;
};

// It adds nothing to the base window but its template, and both chest windows open it from OnHelp.
class Teamchest1HelpWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/Teamchest_help";
};

/// A member of the player's team, by the stars won for the chest.
class TeamChestCell final : public MatchRankCell {
  void Bind(Binder& bind) override {
    MatchRankCell::Bind(bind);
    bind("personalname", personalName);
    bind("starCount", starCount);
  }
  void Fill(const RecyclingList&, int) override {
    // `row` is an object here, as Reload stops before Fill for anything else.
    starCount->SetText(row.GetInt("star"));
    personalName->SetText(row.GetString("user_info", "name"));
    ShowRank(row.GetInt("ranking"));
  }

  Ref<Text> personalName, starCount;
};

// PopupWindow is given these names as text, here and in the button, so a renamed class needs its
// callers changed too.
TOVIK_WINDOW(HallTeamChestRankWindow);
TOVIK_WINDOW(HallTeamChestTeamWindow);
TOVIK_WINDOW(Teamchest1HelpWindow);
TOVIK_COMPONENT(TeamChestCell);

}  // namespace tovik
