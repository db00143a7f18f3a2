/*
 * Fits the master match into the shared ranking window. kMaster tells the base class how to log a
 * prize and what to do once it is claimed, and Entry hands it the match's stored data.
 * ChangeMatchInfo takes over the status and the rows of an answer, then SwitchState turns to the
 * running or the finished half. For a finished match with a rank, ShowRankAndPrize draws the
 * result, with an animation that depends on whether there is a prize.
 */
#include "ads/analytics/bi_client_log.h"
#include "framework/constants/prop_codes.h"
#include "framework/constants/reward_codes.h"
#include "framework/constants/skin_codes.h"
#include "framework/framework.h"
#include "player/activity_info/activity_info_model.h"
#include "player/master_match/master_match_model.h"
#include "player/props/prop_helper.h"
#include "player/widgets/table_show_self_view.h"
#include "player/words/word.h"
#include "tournaments/rankings/match_rank_window.h"
#include "tournaments/rankings/prize_tile.h"

namespace tovik {
namespace {

using namespace KvConst::PROP_ID;

// Above 2, so SwitchState still treats the match as finished, but not 3, so the claim button stays
// hidden.
constexpr int kClaimed = 4;

// Coins have an event of their own. Among other props only timed boosters carry their id in the
// source: a timed prop 7 is logged as "master_competition_7", an untimed one as
// "master_competition".
void LogPrize(const PropInfo& prize) {
  if (prize.propId == COIN) return BIClientLog::LIVE_COIN_DETAIL("pro_coins", "master_competition", prize.count);
  const bool isTimed = PropHelper::IsTimedBooster(prize.propId);
  BIClientLog::LIVE_COIN_DETAIL(
      "pro_prop", isTimed ? fmt::format("master_competition_{}", prize.propId) : "master_competition", prize.count);
}

/// The claim is settled for good: the server has new activity data for the next match.
void OnClaimed() {
  MasterMatchModel& match = MasterMatchModel::Instance();
  // Set before ChangeStatus and Save, so that both work on the claimed status.
  match.SetDataValue("status", kClaimed);
  match.ChangeStatus();
  match.Save();
  ActivityInfoModel::ReqNewEvent();
}

const MatchRankWindow::Match kMaster{.prize = {.type = "master",
                                               .source = KvConst::PROP_FROM::MASTER_MATCH,
                                               .logPrize = LogPrize,
                                               .onClaimed = OnClaimed},
                                     .resultKey = "match_get_result_master"};

}  // namespace

/// The master match's ranking while it runs, and the player's rank and prize when it has finished.
class MasterMatchWindow final : public MatchRankWindow {
 public:
  static constexpr std::string_view resourceFile = "prefabs/hall_prefabs/masterMatch/masterActivity";
  static constexpr std::string_view resourceSkin = KvConst::ABStrategyType::ViewSkin;

  MasterMatchWindow() : MatchRankWindow(kMaster) {}

 private:
  void Bind(Binder& bind) override {
    MatchRankWindow::Bind(bind);
    bind("listView", listView);
    bind.Children("rankNum", rankNum);
    bind("nodeMatching", nodeMatching);
    bind("nodeEnd", nodeEnd);
    bind("labelForBtn", labelForBtn);
    bind("otherRank", otherRank);
    bind("rank", rank);
    bind("reward", reward);
    bind("nodeReward", nodeReward);
    bind("effectLight", effectLight);
    bind("sortWithEff", sortWithEff);
    bind("labelStarCountEnd", labelStarCountEnd);
    bind("OnMasterActiveClick", &MasterMatchWindow::OnMasterActiveClick);
  }

  Json Entry() const override { return MasterMatchModel::Instance().Data(); }

  void ChangeMatchInfo() override {
    const int status = data.GetInt("match_info", "status");
    simpleData.Set("status", status);
    MasterMatchModel::Instance().ChangeStatus();
    // Ranks count from 1 and rows from 0, so rank 5 marks row 4. An answer without an array leaves
    // the list as it was.
    if (const Json rows = data.Find("top_list"); rows.IsArray()) listView->Setup(rows, data.GetInt("ranking") - 1);
    SwitchState(status);
    labelStarCountEnd->SetText(data.GetInt("ranking"));
  }

  // Can run again on an open window, so it first removes the last prize tile and empties
  // shownTile; a drawing that makes no new tile then has nothing to destroy twice.
  void SwitchState(int status) override {
    const bool isFinished = status > 2;
    // The tile of an earlier drawing has left the prize node, which clears only its own children.
    if (shownTile) std::exchange(shownTile, {})->Destroy();
    nodeEnd->SetActive(isFinished);
    btnDrawReward->SetActive(status == 3);
    nodeMatching->SetActive(!isFinished);
    ShowTimeLeft(isFinished);
    // ShowRankAndPrize reads row `ranking - 1`, so it must not be called without data or with a
    // rank below 1.
    if (isFinished && data && data.GetInt("ranking") >= 1) ShowRankAndPrize(data.GetInt("ranking"));
    listView->ReSetSelf();
  }

  void ShowRankAndPrize(int ranking) {
    std::string caption = "AST_ed_btn";
    // The server's list may be shorter than the rank that it gives.
    const Json rows = data.Find("top_list");
    // With 50 rows, rank 50 reads row 49, while rank 51 gets an empty value in place of a prize
    // list.
    const Json prizes = rows.IsArray() && ranking <= rows.Size() ? rows[ranking - 1].Find("prize_list") : Json();
    ShowRankBadge(0, otherRank);
    // The branch without a prize never touches the light, so one left on by an earlier drawing has
    // to go off here.
    effectLight->SetActive(false);
    tween::Kill(rank);
    tween::Kill(reward);
    if (PrizeTile::ShowFirst(nodeReward, prizes, PrizeTile::Place::Panel, true, true)) {
      caption = "ATT_ed_btn_claim";
      ShowRankBadge(ranking, otherRank);
      // Above the light, at its own size, where the coins will start.
      shownTile = nodeReward->Children().front();
      shownTile->SetParent(sortWithEff);
      shownTile->SetScale(1);
      shownTile->SetPosition(CoinPos()->Position());
      // Both stay hidden until the sequence shows them in turn.
      reward->SetActive(false);
      rank->SetActive(false);
      effectLight->SetActive(true);
      // The rank appears after 0.15 seconds, grows for 0.3, holds for 0.4 and shrinks for 0.2. The
      // reward therefore starts at 1.05 seconds and has its full size at 1.45.
      tween::Sequence()
          .AppendInterval(0.15f)
          .AppendCallback(this, [this] { ShowAtZero(rank); })
          .Append(tween::Scale(rank, 1, 0.3f).SetEase(Ease::OutBack))
          .AppendInterval(0.4f)
          .Append(tween::Scale(rank, 0, 0.2f).SetEase(Ease::InExpo))
          .AppendCallback(this,
                          [this] {
                            rank->SetActive(false);
                            ShowAtZero(reward);
                          })
          .Append(tween::Scale(reward, 1, 0.4f).SetEase(Ease::OutBack))
          .SetTarget(node);
    } else {
      // Without a prize there is nothing to make room for, so the rank grows once, over a second,
      // and stays.
      reward->SetActive(false);
      // The fourth badge goes with the rank written as a number; the template must have at least
      // four children under "rankNum".
      rankNum[3]->SetActive(true);
      otherRank->SetText(ranking);
      ShowAtZero(rank);
      tween::Scale(rank, 1, 1).SetEase(Ease::OutBack);
    }
    labelForBtn->SetText(Word::GetWord(caption));
  }

  // The tweens that follow grow the node to 1, so it must start from 0; a node still at full size
  // would not visibly move.
  static void ShowAtZero(Ref<Node> shown) {
    shown->SetActive(true);
    shown->SetScale(0);
  }

  void OnMasterActiveClick() { PopupWindow("MasterActivityHelpWindow"); }

  Ref<TableShowSelfView> listView;
  // shownTile is set only between a drawing with a prize and the next SwitchState, which destroys
  // it.
  Ref<Node> nodeMatching, nodeEnd, rank, reward, nodeReward, effectLight, sortWithEff, shownTile;
  Ref<Text> labelForBtn, otherRank, labelStarCountEnd;
};
TOVIK_WINDOW(MasterMatchWindow);

}  // namespace tovik
