/*
 * Holds the personal star match's windows: the ranking with its prize, the announcement, the level
 * lock and the help page. The ranking window builds on MatchRankWindow, which it supplies with
 * kPersonal and the activity entry. Its ChangeMatchInfo spreads an answer over the list and the
 * labels, and leaves the choice of the visible half to SwitchState. The other three draw little
 * themselves, and the announcement and the lock lead on to the help page.
 */
#include "ads/analytics/bi_client_log.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/constants/skin_codes.h"
#include "framework/framework.h"
#include "player/props/prop_helper.h"
#include "player/widgets/table_show_self_view.h"
#include "player/words/word.h"
#include "tournaments/matches/match_entry.h"
#include "tournaments/matches/match_start_window.h"
#include "tournaments/rankings/match_rank_window.h"
#include "tournaments/rankings/prize_tile.h"

namespace tovik {
namespace {

/// The ranks whose prize is worth the word "claim".
constexpr int kClaimRanks = 10;

// Each prize is logged twice, in the general record of gains and in the tournament's own event.
// Every prop but coins carries its id in the source, so prop 7 is logged as "crown_competition_7".
void LogPrize(const PropInfo& prize) {
  if (prize.propId == KvConst::PROP_ID::COIN) {
    BIClientLog::LIVE_COIN_DETAIL("pro_coins", "crown_competition", prize.count);
  } else {
    BIClientLog::LIVE_COIN_DETAIL("pro_prop", fmt::format("crown_competition_{}", prize.propId), prize.count);
  }
  BIClientLog::HALL_STAR_TOURNAMENT_GET_REWARD(prize.propId, prize.count);
}

// onClaimed is left unset: unlike the master match, this one adds no step of its own after a
// claim.
const MatchRankWindow::Match kPersonal{.prize = {.type = KvConst::ActivityKey::personalMatch,
                                                 .source = KvConst::PROP_FROM::PERSONAL_MATCH,
                                                 .logPrize = LogPrize},
                                       .resultKey = "match_get_result_personal_star"};

}  // namespace

/// The ranking of the personal star match, and the player's prize when it has finished.
class HallPersonalMatchRankWindow final : public MatchRankWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/activity_st2";
  static constexpr std::string_view resourceSkin = KvConst::ABStrategyType::ViewSkin;

  HallPersonalMatchRankWindow() : MatchRankWindow(kPersonal) {}

 private:
  void Bind(Binder& bind) override {
    MatchRankWindow::Bind(bind);
    bind("listView", listView);
    bind("nodeMatching", nodeMatching);
    bind("activitySt", activitySt);
    bind("nodeEnd", nodeEnd);
    bind("nodeNoneReward", nodeNoneReward);
    bind("nodeReward", nodeReward);
    bind("reward", reward);
    bind("continueLabel", continueLabel);
    bind("labelStarCountMatch", labelStarCountMatch);
    bind("labelStarCountEnd", labelStarCountEnd);
    bind("OnSt2Click", &HallPersonalMatchRankWindow::OnSt2Click);
  }

  Json Entry() const override { return MatchEntry::Get(KvConst::ActivityKey::personalMatch); }

  void OnShow(const Args& args) override {
    // Done before the base class shows its data, so that it cannot undo a scroll made there.
    listView->ScrollToRow(0);
    MatchRankWindow::OnShow(args);
  }

  // Statuses 3 and 4 count as finished, and only 4 shows the node for no reward. The claim button
  // is not touched here; ChangeMatchInfo sets it.
  void SwitchState(int status) override {
    const bool isFinished = status > MatchEntry::kRunning;
    nodeEnd->SetActive(isFinished);
    nodeMatching->SetActive(!isFinished);
    activitySt->SetActive(!isFinished);
    nodeNoneReward->SetActive(status == MatchEntry::kNothingWaits);
    ShowTimeLeft(isFinished);
    // Without data or a rank, the caption and the reward keep the state they had.
    if (isFinished && data && data.GetInt("ranking") >= 1) {
      // Rank 10 still gets the claim caption, rank 11 the plain one.
      continueLabel->SetText(Word::GetWord(data.GetInt("ranking") <= kClaimRanks ? "AST_ed_claim" : "AST_ed_btn"));
      // ShowFirst reports whether it made a tile, so the frame around the prize appears only with
      // something in it.
      reward->SetActive(PrizeTile::ShowFirst(nodeReward, data.Find("prize_list"), PrizeTile::Place::Panel));
    }
    listView->ReSetSelf();
  }

  void ChangeMatchInfo() override {
    const int status = data.GetInt("match_info", "status");
    // SwitchState gets the status as an argument, but simpleData must be brought up to date as
    // well, or it would keep the status from before the answer.
    simpleData.Set("status", status);
    // The list counts rows from 0, so rank 1 marks row 0. If the rows are missing, the list stays
    // as it is.
    if (const Json rows = data.Find("top_list"); rows.IsArray()) listView->Setup(rows, data.GetInt("ranking") - 1);
    SwitchState(status);
    btnDrawReward->SetActive(status == MatchEntry::kPrizeWaits);
    // Each half has its own label for the rank. Both are written, so the right figure is there
    // whichever half SwitchState has made visible.
    for (const Ref<Text> label : {labelStarCountMatch, labelStarCountEnd}) label->SetText(data.GetInt("ranking"));
  }

  void OnSt2Click() { PopupWindow("PersonalMatchHelpWindow"); }

  Ref<TableShowSelfView> listView;
  Ref<Node> nodeMatching, activitySt, nodeEnd, nodeNoneReward, nodeReward, reward;
  Ref<Text> continueLabel, labelStarCountMatch, labelStarCountEnd;
};

/// Tells of a new personal star match.
class HallPersonalMatchStartWindow final : public MatchStartWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/activity_st";
  static constexpr std::string_view resourceSkin = KvConst::ABStrategyType::ViewSkin;

  // The base class keeps both texts as views, so they must outlive the window, as a constant and a
  // literal do.
  HallPersonalMatchStartWindow() : MatchStartWindow(KvConst::ActivityKey::personalMatch, "PersonalMatchHelpWindow") {}

 private:
  void Bind(Binder& bind) override {
    MatchStartWindow::Bind(bind);
    // The base class binds the countdown but no click, so each derived window has to bind its own
    // template's help button to OnHelpClick.
    bind("OnStClick", &HallPersonalMatchStartWindow::OnStClick);
  }
  /// The help button.
  void OnStClick() { OnHelpClick(); }
};

/// Names the level at which the personal star match opens.
class HallPersonalMatchLockWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/activity_personalMatch_lock";
  static constexpr std::string_view resourceSkin = KvConst::ABStrategyType::ViewSkin;

 private:
  void Bind(Binder& bind) override {
    BaseWindow::Bind(bind);
    bind("label", label);
    bind("OnPersonMatchClick", &HallPersonalMatchLockWindow::OnPersonMatchClick);
  }
  // The opener passes the level as the first argument; without one the text names level 0.
  void OnShow(const Args& args) override { label->SetText(Word::Format("AST_un_stn1", args.GetOr(0, 0))); }
  void OnPersonMatchClick() { PopupWindow("PersonalMatchHelpWindow"); }

  Ref<Text> label;
};

// The help page, reached by name from the ranking, the announcement and the lock window. It needs
// no code beyond its template.
class PersonalMatchHelpWindow final : public BaseWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/Personstar_help";
  static constexpr std::string_view resourceSkin = KvConst::ABStrategyType::ViewSkin;
};

// Windows are opened by these names as plain strings, here and in the home page's button, so a
// renamed class needs those strings changed too; the compiler will not notice a mismatch.
TOVIK_WINDOW(HallPersonalMatchRankWindow);
TOVIK_WINDOW(HallPersonalMatchStartWindow);
TOVIK_WINDOW(HallPersonalMatchLockWindow);
TOVIK_WINDOW(PersonalMatchHelpWindow);

}  // namespace tovik
