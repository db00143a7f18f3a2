/*
 * Builds the team star match's windows on the shared ranking and start windows, and adds a help
 * page. In the ranking window, ChangeMatchInfo fills the team and member lists from the match
 * data, then SwitchState picks the running or the finished look. A finished match goes on to
 * ShowRankAndPrize, which plays the rank and the prize as one tween sequence. The settings in
 * kTeam tell the shared ranking window which activity, prize source and log function belong to
 * this match.
 */
#include "ads/analytics/bi_client_log.h"
#include "engine/templates/template.h"
#include "engine/ui/toggle.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/constants/skin_codes.h"
#include "framework/framework.h"
#include "player/document/user_info_model.h"
#include "player/props/prop_helper.h"
#include "player/widgets/table_show_self_view.h"
#include "player/words/word.h"
#include "teams/shared/team_badge.h"
#include "tournaments/matches/match_entry.h"
#include "tournaments/matches/match_start_window.h"
#include "tournaments/rankings/match_rank_window.h"
#include "tournaments/rankings/prize_tile.h"

namespace tovik {
namespace {

/// The ranks whose prize is worth the word "claim".
constexpr int kClaimRanks = 5;

// Coins and timed boosters get a detail record first, with the booster's id built into its name:
// id 7 is logged as "team_competition_7". The reward record at the end is written for each prize,
// whatever its kind.
void LogPrize(const PropInfo& prize) {
  if (prize.propId == KvConst::PROP_ID::COIN) {
    BIClientLog::LIVE_COIN_DETAIL("pro_coins", "team_competition", prize.count);
  } else if (PropHelper::IsTimedBooster(prize.propId)) {
    BIClientLog::LIVE_COIN_DETAIL("pro_prop", fmt::format("team_competition_{}", prize.propId), prize.count);
  }
  BIClientLog::HALL_TEAMTOURNAMENT_GET_REWARD(prize.propId, prize.count);
}

// Kept at namespace scope, so it outlives each window that is built from it.
const MatchRankWindow::Match kTeam{
    .prize = {.type = KvConst::ActivityKey::teamMatch, .source = KvConst::PROP_FROM::TEAM_MATCH, .logPrize = LogPrize},
    .resultKey = "match_get_result_team_star",
    .missingCodeIsSuccess = true};

}  // namespace

/// The team star match: the teams' ranking and the members of the player's team on two tabs, and the team's rank and
/// prize when it has finished.
class HallTeamMatchRankWindow final : public MatchRankWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/active_TeamTournament2";
  static constexpr std::string_view resourceSkin = KvConst::ABStrategyType::ViewSkin;

  HallTeamMatchRankWindow() : MatchRankWindow(kTeam) {}

 private:
  void Bind(Binder& bind) override {
    MatchRankWindow::Bind(bind);
    bind("scrollTeam", scrollTeam);
    bind("scrollMember", scrollMember);
    bind.Children("toggles", toggle);
    bind.Children("rankNum", rankNum);
    bind("nodePkFinish", nodePkFinish);
    bind("nodeMatching", nodeMatching);
    bind("textPkFinish", textPkFinish);
    bind("logo", logo);
    bind("rankingObj", rankingObj);
    bind("rewardObj", rewardObj);
    bind("nodeReward", nodeReward);
    bind("continueLabel", continueLabel);
    bind("OnClickTogglesBtn", &HallTeamMatchRankWindow::OnClickTogglesBtn);
    bind("OnTeamHelpClick", &HallTeamMatchRankWindow::OnTeamHelpClick);
    bind("OnClickCloseBtn", &HallTeamMatchRankWindow::OnClickCloseBtn);
  }

  void Init(const Args& args) override {
    MatchRankWindow::Init(args);
    const Template member = Template::Load("team_match_member_row"), divider = Template::Load("team_match_divider");
    // The template is chosen by row index alone, so the index that SetRankList stores under
    // "divider" must match the place of the empty entry it adds. The templates are captured by
    // value, because the callback runs long after Init has returned.
    scrollMember->SetRowTemplates(this, [this, member, divider](int index) {
      const Json at = scrollMember->sharedData.Find("divider");
      return at && index == at.AsInt() ? divider : member;
    });
  }

  Json Entry() const override { return MatchEntry::Get(KvConst::ActivityKey::teamMatch); }

  void OnShow(const Args& args) override {
    scrollTeam->ScrollToRow(0);
    scrollMember->ScrollToRow(0);
    MatchRankWindow::OnShow(args);
    // Called directly because OnClose resets the toggles without notifying, which leaves the two
    // lists as the last tab set them.
    OnClickTogglesBtn(true);
  }

  void OnClickReturnBtn() override { OnClickCloseBtn(); }
  void OnClickCloseBtn() { Close(); }

  void OnClose() override {
    // Puts the first toggle on and the others off without running their handlers; the next OnShow
    // brings the lists in line with them.
    for (size_t i = 0; i < toggle.size(); ++i) toggle[i]->SetOnWithoutNotify(i == 0);
    MatchRankWindow::OnClose();
  }

  void OnClickTogglesBtn(bool isTeam) {
    scrollTeam->node->SetActive(isTeam);
    scrollMember->node->SetActive(!isTeam);
  }

  // Clears what an earlier call left behind before it chooses a look. Both panels go back to scale
  // 0 and the old sequence is killed, since a sequence still running would go on scaling the same
  // panels against the new one.
  void SwitchState(int status) override {
    textPkFinish->SetActive(false);
    rewardObj->SetScale(0);
    rankingObj->SetScale(0);
    seq.Kill();
    // Relies on the order of the status values: each one above kRunning counts as finished.
    const bool isFinished = status > MatchEntry::kRunning;
    nodePkFinish->SetActive(isFinished);
    nodeMatching->SetActive(!isFinished);
    if (isFinished && data) ShowRankAndPrize(data.GetInt("ranking"));
    // Read after the two nodes above are switched, so that a height which depends on them is the
    // current one. Both lists take the height of the team list's parent.
    const float height = scrollTeam->node->Parent()->Size().y;
    scrollTeam->ReSetSelf(height);
    scrollMember->ReSetSelf(height);
    ShowTimeLeft(false);
  }

  // Builds one sequence out of up to two parts. A rank other than 0 grows in after 0.1 s for 0.3
  // s. A prize then waits 0.4 s, shrinks the rank away in 0.2 s and grows in for 0.4 s. With both,
  // the whole takes 0.1 + 0.3 + 0.4 + 0.2 + 0.4 = 1.4 seconds.
  void ShowRankAndPrize(int ranking) {
    ShowRankBadge(0, textPkFinish);
    seq = tween::Sequence().SetTarget(node);
    if (ranking != 0) {
      logo->SetActive(false);
      ShowRankBadge(ranking, textPkFinish);
      // Ranks 1 to 3 keep the number hidden; it appears from rank 4 on.
      textPkFinish->SetActive(ranking > 3);
      seq.AppendInterval(0.1f).Append(tween::Scale(rankingObj, 1.2f, 0.3f));
    }
    const Json prizes = data.Find("prize_list");
    if (prizes.IsArray() && prizes.Size() > 0) {
      PrizeTile::ShowFirst(nodeReward, prizes, PrizeTile::Place::Panel, false, false);
      // The prize stays inactive until the callback, which runs once the rank has shrunk to 0. The
      // callback sets the scale to 0 again so that the last tween grows the prize from nothing.
      rewardObj->SetActive(false);
      seq.AppendInterval(0.4f)
          .Append(tween::Scale(rankingObj, 0, 0.2f).SetEase(Ease::InExpo))
          .AppendCallback(this,
                          [this] {
                            rewardObj->SetActive(true);
                            rewardObj->SetScale(0);
                          })
          .Append(tween::Scale(rewardObj, 1, 0.4f).SetEase(Ease::OutBack));
    }
    continueLabel->SetText(Word::GetWord(ranking < kClaimRanks + 1 ? "ATT_ed_btn_claim" : "ATT_ed_btn_continue"));
  }

  void ChangeMatchInfo() override {
    // The lists are filled first, because SwitchState resizes them afterwards.
    SetRankList();
    const int status = data.GetInt("match_info", "status");
    SwitchState(status);
    btnDrawReward->SetActive(status == MatchEntry::kPrizeWaits);
  }

  /// The teams on one list; on the other the members, then a divider and the watchers when there are any.
  void SetRankList() {
    // The last argument is the row of the player's team counted from 0: ranking 4 gives row 3, and
    // a missing ranking gives -1. A reply without a top list shows an empty one.
    scrollTeam->Setup(data.Find("top_list").IsArray() ? data["top_list"] : Json::Array(), data.GetInt("ranking") - 1);
    // A new array, so that the divider and the watchers added below don't end up in the reply's
    // own member list.
    const Json members = Json::Array();
    for (const Json& row : data.Find("user_list").Items()) members.Add(row);
    const Json watchers = data.Find("watcher_list");
    const bool hasWatchers = watchers.IsArray() && watchers.Size() > 0;
    // Has to be read before anything is appended, while the size still equals the index the
    // divider will get. Three members give 3, the fourth row; without watchers -1 matches no row.
    // It is stored before Setup because the row callback reads it.
    scrollMember->sharedData = Json::Object({{"divider", hasWatchers ? members.Size() : -1}});
    if (hasWatchers) {
      members.Add(Json::Object());
      for (const Json& row : watchers.Items()) members.Add(row);
    }
    scrollMember->Setup(members, GetSelfRank() - 1);
  }

  // Takes the rank from the player's own row, so turning it into a row index at the caller counts
  // on the list being in rank order. Watchers aren't searched; a player who isn't a member gets
  // -1.
  int GetSelfRank() const {
    const int own = UserInfoModel::Instance().GetInt("userId");
    for (const Json& row : data.Find("user_list").Items()) {
      if (row.GetInt("user_id") == own) return row.GetInt("ranking");
    }
    return -1;
  }

  void OnTeamHelpClick() { PopupWindow("TeamTournamentHelpWindow"); }

  Ref<TableShowSelfView> scrollTeam, scrollMember;
  std::vector<Ref<Toggle>> toggle;
  Ref<Node> nodePkFinish, nodeMatching, logo, rankingObj, rewardObj, nodeReward;
  Ref<Text> textPkFinish, continueLabel;
  Tween seq;
};

/// Tells of a new team star match.
class HallTeamMatchStartWindow final : public MatchStartWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/active_TeamTournament";
  static constexpr std::string_view resourceSkin = KvConst::ABStrategyType::ViewSkin;

  HallTeamMatchStartWindow() : MatchStartWindow(KvConst::ActivityKey::teamMatch, "TeamTournamentHelpWindow") {}

 private:
  void Bind(Binder& bind) override {
    MatchStartWindow::Bind(bind);
    bind("OnTeamHelpClick", &HallTeamMatchStartWindow::OnTeamHelpClick);
  }
  /// The help button.
  void OnTeamHelpClick() { OnHelpClick(); }
};

// Has no behavior of its own: the prefab and BaseWindow supply it. Both other windows open it by
// its name.
class TeamTournamentHelpWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/Teamstar_help";
  static constexpr std::string_view resourceSkin = KvConst::ABStrategyType::ViewSkin;
};

TOVIK_WINDOW(HallTeamMatchRankWindow);
TOVIK_WINDOW(HallTeamMatchStartWindow);
TOVIK_WINDOW(TeamTournamentHelpWindow);

}  // namespace tovik
