/*
 * Runs what follows when a level runs out of moves. OnGameFail reports the failure and starts a
 * short timer, during which the server may answer whether the sale applies. When the timer ends,
 * Decide marks the turn as lost and opens the sale or the plain offer, going by whatever answer
 * has arrived. GiveUp is a separate way in: it opens the failed window and sends the loss, at most
 * once per game.
 */
#include "level_screens/fail/fail_sequence.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/codes.h"
#include "framework/constants/level_state.h"
#include "level_screens/extra_moves/continues.h"
#include "level_screens/level_scene/board_taps.h"
#include "level_screens/level_scene/end_of_turn.h"
#include "level_screens/level_scene/level_reports.h"
#include "level_screens/out_of_moves/game_no_moves_window.h"
#include "level_screens/out_of_moves/game_sale_moves_window.h"
#include "level_screens/robot/robot_helper.h"
#include "level_screens/win/win_sequence.h"
#include "player/activity_info/crown_helper.h"
#include "player/document/user_info_model.h"
#include "player/layers/layer_config_model.h"
#include "player/lives/heart_helper.h"
#include "rules/goals/collection_manager.h"
#include "shell/network/tcp.h"

namespace tovik {
namespace {

/// All the time that the server has to answer.
constexpr float kDecisionDelay = 1;
constexpr auto& kRuleGroup = KvConst::ProfileRuleKeys::OutOfMoves;

Json LostResult(int level) { return Json::Object({{"level", level}, {"star", 0}, {"pass", false}}); }

Json LostMainLevel() {
  return LostResult(UserInfoModel::Instance().currentLevel()).Set("lives", HeartHelper::GetHeart());
}

// The score is sent as 0 in both cases, whatever the player reached.
void ReportLoss() {
  if (!KvConst::isInSideLevel) return Request("level_set_level", LostMainLevel().Set("score", 0).Set("crown", 0));
  Request("event_submit_log", Json::Object({{"type", KvConst::ActivityKey::monthactivity},
                                            {"sn", UserInfoModel::Instance().Server().Find("monthActivity", "sn")},
                                            {"result", LostResult(KvConst::sideLevelIndex).Set("score", 0)}}));
}

}  // namespace

TOVIK_COMPONENT(FailSequence);

void FailSequence::OnGameStart() {
  // A decision still pending from before a restart would otherwise open an offer in the new game.
  decision.Cancel();
  hasGivenUp = false;
  CollectionManager::eliminateJellyCount = CollectionManager::eliminateBubbleCount = 0;
}

void FailSequence::OnGameFail() {
  GameLevelScene& game = Game();
  // A repeated call within the delay is dropped, so one failure leads to one request and one
  // offer.
  if (game.IsFinish() || decision.IsPending()) return;
  if (game.isRobotPlaying) {
    game.Topic<EndOfTurn>().Enter(TurnPhase::Lost);
    return RobotHelper::OnGameFinish();
  }
  // Must come before AskAboutSale, which may set Offline at once. It also clears the answer of an
  // earlier failure.
  requestResult = SaleAnswer::None;
  if (game.resurgentCount == 0) AskAboutSale();
  decision = After(kDecisionDelay, [this] { Decide(); });
  Request("level_level_fail", LostMainLevel());
}

void FailSequence::AskAboutSale() {
  if (!TCP::IsConnected()) {
    requestResult = SaleAnswer::Offline;
    return;
  }
  const auto askRule = [this] {
    Request("profile_rule", Json::Object({{"group", kRuleGroup}}), this, [this](const Json& result) {
      requestResult = result.GetBool("rule_result", "outofmoves_sale") ? SaleAnswer::Sale : SaleAnswer::NoSale;
    });
  };
  // The rule is asked for only when the sync calls back, so the sync's time counts against the
  // same second. An answer that comes after Decide has no effect on the offer already opened.
  UserInfoModel::Instance().SyncLocalDataToServer({this, askRule});
}

void FailSequence::Decide() {
  GameLevelScene& game = Game();
  // The player may have left the level, or the level may have finished, during the delay.
  if (game.IsBeingLeft() || game.IsFinish()) return;
  game.Topic<EndOfTurn>().Enter(TurnPhase::Lost);
  if (KvConst::isInSideLevel) BIClientLog::SIDELEVEL_FAIL_WINDOW_SHOW();
  const bool hasBundle = OpenOffer();

  const CollectionManager& goals = *CollectionManager::Instance();
  BIClientLog::LEVEL_OUT_OF_MOVES_WINDOW_SHOW(goals.GetRemainGoal(), CrownHelper::Level(),
                                              Continues::Price(game.resurgentCount), "Game", hasBundle);
  BIClientLog::LEVEL_FAILED_LEVEL(goals.GetRemainGoal(), static_cast<int>(game.currentScore), game.resurgentCount + 1,
                                  game.lvName, goals.GetRemainGoalCount(), goals.GetRemainGoalScore(), game.lvVersion,
                                  game.Topic<BoardTaps>().noMeanStep);
  LevelReports::ExitDifficulty(game);
}

bool FailSequence::OpenOffer() const {
  const int continues = Game().resurgentCount;
  // The sale is open only to a player who has not continued yet. A missing or late answer leads to
  // the plain offer.
  const bool isSale = continues == 0 && requestResult == SaleAnswer::Sale && LayerConfigModel::Instance().ShopType();
  if (isSale) {
    PopupWindow<GameSaleMovesWindow>();
  } else {
    PopupWindow<GameNoMovesWindow>(continues);
  }
  if (continues == 0) {
    // The order follows SaleAnswer: None is 0 and gives "fail", Offline is 3 and gives
    // "No_network". Sale reaches this table only when ShopType has refused it, hence "no_shop" at
    // 1.
    constexpr std::array kByAnswer = {"fail", "no_shop", "success_default", "No_network"};
    BIClientLog::LEVEL_OUTOFMOVES_SALE_REQUEST(isSale ? "success_sale" : kByAnswer[static_cast<int>(requestResult)],
                                               kRuleGroup);
  }
  return isSale;
}

bool FailSequence::GiveUp() {
  // HasWon is tested first, so a call on a won level returns without marking it as given up.
  if (Game().Topic<WinSequence>().HasWon() || std::exchange(hasGivenUp, true)) return false;
  Game().Topic<EndOfTurn>().Enter(TurnPhase::Lost);
  PopupWindow("GameFailedWindow");
  GameSetting::PlayEffect("stg_kel_vorin_level_failed");
  ReportLoss();
  return true;
}

}  // namespace tovik
