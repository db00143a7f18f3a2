/*
 * Leads from the winning move to the success window. `OnGameWin` reports the win and, after a
 * short pause, `StartEnding` runs the bonus. The bonus ends when a fall finishes, when there is
 * nothing to fire, or when the player taps to skip; all three go through `StopEndingAni`, which
 * settles the moves left. They also ask for the window through `TryPopSuccessWindow`, which may be
 * called many times but opens one window per game.
 */
#include "level_screens/win/win_sequence.h"

#include "ads/analytics/bi_client_log.h"
#include "ads/vexra_controller.h"
#include "framework/constants/activity_codes.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/level_state.h"
#include "framework/constants/notices/levels.h"
#include "framework/constants/notices/play.h"
#include "level_screens/level_scene/end_of_turn.h"
#include "level_screens/level_scene/level_reports.h"
#include "level_screens/robot/robot_helper.h"
#include "level_screens/success/game_success_ad_window.h"
#include "level_screens/success/game_success_dance_window.h"
#include "level_screens/win/bonus_ending.h"
#include "level_screens/win/finish_record.h"
#include "player/document/user_info_model.h"
#include "player/jigsaw/jigsaw_model.h"
#include "player/lives/heart_helper.h"
#include "player/master_match/master_match_model.h"
#include "player/medal_match/medal_match_config_model.h"
#include "player/popup_queue/top_tip_window_task_helper.h"
#include "rules/board/level_manager.h"
#include "rules/daily_collect/daily_collect_manager.h"
#include "rules/difficulty/difficulty_score_helper.h"
#include "rules/level/level.h"

namespace tovik {
namespace {

constexpr float kWinPause = 0.5f, kOfferDelay = 0.8f;
constexpr float kTipFadeTime = 0.5f, kTipLingerTime = 0.8f, kTipPulseTime = 0.6f;
constexpr int kFirstSkippableLevel = 3, kLastSkippableLevel = 49;

}  // namespace

TOVIK_COMPONENT(WinSequence);

void WinSequence::Bind(Binder& bind) {
  bind("skipTip", tip);
  bind("OnClickSwallowTouchBtn", &WinSequence::OnClickSwallowTouchBtn);
}

// An offer still pending from the last game would otherwise show its tip in the new one.
void WinSequence::OnGameStart() {
  hasWon = isOpenSuccWin = hasPoppedSuccWin = false;
  offer.Cancel();
  tip->SetActive(false);
}

// The finish check turns away a second win. A robot's game leaves before the announcement, so it
// sends no win notice from here and has no bonus.
void WinSequence::OnGameWin() {
  GameLevelScene& game = Game();
  if (game.IsFinish()) return;
  game.Topic<EndOfTurn>().Enter(TurnPhase::Won);
  hasWon = true;
  if (game.isRobotPlaying) return RobotHelper::OnGameFinish();

  Announce();
  game.enableForGroup = false;
  LevelManager::ClearGroup();
  LevelManager::After(kWinPause, [self = Ref(this)] { self->StartEnding(); });
}

// Runs before the bonus, so the `moveCount` in the log is still the number of moves the player had
// left.
void WinSequence::Announce() const {
  const GameLevelScene& game = Game();
  if (const Ref<DailyCollectManager> challenge = DailyCollectManager::Instance;
      challenge && challenge->collectType == KvConst::DailyCollectType::moveCount) {
    challenge->CollectMoveCount();
  }
  SendNotification(NOTICE_GAME_WIN, MasterMatchModel::Instance().GetShowLevel() + 1);
  if (!KvConst::isInSideLevel && MedalMatchConfigModel::Instance().CheckIsInMatch()) {
    TopTipWindowTaskHelper::AddBanner(KvConst::TopTipWindowType::MedalMatchWin,
                                      UserInfoModel::Instance().GetInt("server", "medalMatch", "playTimes"));
  }
  DifficultyScoreHelper::OnGameSuccess();
  BIClientLog::LEVEL_PASS_LEVEL(game.moveCount, static_cast<int>(game.currentScore), HeartHelper::GetHeart(),
                                LevelReports::InfiniteLivesSeconds(),
                                JigsawModel::Instance().IsFirstTry() ? "success" : "fail", game.crownLevel,
                                game.resurgentCount, game.lvName, game.lvVersion);
}

// The offer is set up before `AwareStep`, because with nothing on the board to fire
// `onNothingToFire` can run inside that call, and its `StopEndingAni` must find the offer there to
// cancel.
void WinSequence::StartEnding() {
  if (GameSetting::isEffect) GameSetting::fadeOutClip();
  offer = After(kOfferDelay, [this] { ShowTapToSkip(); });
  Game().Topic<BonusEnding>().AwareStep(Game().moveCount, {
                                                              .onAllPlaced = [this] { TryPopSuccessWindow(true); },
                                                              .onNothingToFire =
                                                                  [this] {
                                                                    StopEndingAni();
                                                                    TryPopSuccessWindow(false);
                                                                  },
                                                          });
  // Comes after `AwareStep`, which has been given the full number of moves by then.
  Game().level->SetCurrentMoves(0);
}

// Moves that the bonus has not paid yet are paid here by `StopEndingAni`, before the window is
// asked for.
void WinSequence::OnFallFinish() {
  if (!LevelManager::IsWin() || isOpenSuccWin) return;
  StopEndingAni();
  TryPopSuccessWindow(false);
}

// Runs 0.8 seconds into the ending. The phase changes on every level, but the tip is shown only on
// main levels 3 to 49: level 2 and level 50 go without it.
void WinSequence::ShowTapToSkip() {
  GameLevelScene& game = Game();
  game.Topic<EndOfTurn>().Enter(TurnPhase::Bonus);
  LevelReports::ExitDifficulty(game);

  const int index = game.level->GetLevelIndex();
  if (KvConst::isInSideLevel || index < kFirstSkippableLevel || index > kLastSkippableLevel) return;
  // A fade-out or the endless pulse of an earlier showing may still be running and would fight the
  // values set next.
  tween::Kill(tip);
  tip->SetScale(1);
  tip->SetAlpha(0);
  tip->SetActive(true);
  tween::FadeGroup(tip, 1, kTipFadeTime);
  tween::Scale(tip, 0.9f, kTipPulseTime).SetLoops(Tween::kForever, LoopMode::Yoyo);
}

// The order matters. The tip is hidden first, so `StopEndingAni` does not fade it. The bonus is
// then stopped, which pays the moves left, and only after that is the estimate added. `GameFinish`
// comes last of these, as it records the score.
void WinSequence::OnClickSwallowTouchBtn() {
  GameLevelScene& game = Game();
  if (!LevelManager::IsWin() || UserInfoModel::Instance().currentLevel() < kFirstSkippableLevel) return;
  tip->SetActive(false);
  StopEndingAni();
  game.Topic<BonusEnding>().CalScoreWhenForceEndAni();
  game.Topic<FinishRecord>().GameFinish();
  TryPopSuccessWindow(false);
}

// Can be called again after the bonus has ended, as `Stop` then has nothing left to pay. A visible
// tip lingers for 0.8 seconds and fades for 0.5, so it is gone after 1.3.
void WinSequence::StopEndingAni() {
  offer.Cancel();
  Game().Topic<BonusEnding>().Stop();
  if (!tip->IsActiveSelf()) return;
  tween::FadeGroup(tip, 0, kTipFadeTime).SetDelay(kTipLingerTime).OnComplete(this, [this] { tip->SetActive(false); });
}

// The first request opens a window and later ones tell it to show its content. So after the last
// bomb the window comes up with its animation, and the call at the end of the bonus finds it there
// and sends the notice.
void WinSequence::TryPopSuccessWindow(bool needAni) {
  // Asks whether one exists, not whether it is open: it calls back here from within its own opening.
  if (GetWindow<GameSuccessDanceWindow>() || GetWindow<GameSuccessAdWindow>()) {
    // Sent on each call that finds a window, so listeners must expect it more than once.
    SendNotification(NOTICE_SHOW_SUCCESS_WINDOW_UI);
  } else if (std::exchange(hasPoppedSuccWin, true)) {
    // A window was asked for earlier in this game but is not there now, so no second one is
    // opened.
    return;
  } else if (VexraController::Instance().CanPlayInfoAd(KvConst::ADInfo::SideLevelSuccessWindowInfo, true)) {
    PopupWindow<GameSuccessAdWindow>(needAni);
  } else {
    PopupWindow<GameSuccessDanceWindow>(needAni);
  }
}

}  // namespace tovik
