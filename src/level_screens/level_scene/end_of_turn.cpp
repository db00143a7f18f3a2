#include "level_screens/level_scene/end_of_turn.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/notices/board.h"
#include "framework/constants/notices/guide.h"
#include "framework/constants/notices/skill.h"
#include "level_screens/fail/fail_sequence.h"
#include "level_screens/win/win_sequence.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/collectors/collect_item_manager.h"
#include "rules/goals/collection_manager.h"
#include "rules/mascot/tovik_skill_collect.h"

namespace tovik {
namespace {

constexpr float kShuffleSettleTime = 0.9f;

CollectionManager& Goals() { return *CollectionManager::Instance(); }

}  // namespace

TOVIK_COMPONENT(EndOfTurn);

void EndOfTurn::OnSceneInit() {
  Listen(NOTICE_FALL_FINISH, &EndOfTurn::OnBoardAtRest);
  Listen(NOTICE_GOAL_COMPLETE, &EndOfTurn::OnGoalComplete);
  Listen(NOTICE_COLLECTION_ANI_FINISH, &EndOfTurn::OnGoalAniFinish);
  Listen(NOTICE_TOVIK_SKILL_COLLECT_FINISH, &EndOfTurn::OnTovikCollectFinish);
  Listen(NOTICE_TOVIK_BOMB_DUDUR, &EndOfTurn::OnTovikBombDudur);
  Listen(NOTICE_GUIDE_FINISH, [this] { Game().EnableUpGroup(); });
  Listen(NOTICE_OPEN_UPDATEGROUPS, [this] { Game().EnableUpGroup(); });
}

bool EndOfTurn::CheckHasFlyObject() { return !Goals().CheckAniIsFinish() || CollectItemManager::IsCollecting(); }

void EndOfTurn::OnLateUpdate() {
  GameLevelScene& game = Game();
  if (decisionOwed && FallManager::IsFinished()) Decide();
  if (!game.enableForGroup || Goals().GetCollectComplete() || !LevelManager::UpdateGroups()) return;
  if (!shuffles || !game.enableForShuffle) return;
  if (FallManager::IsBusy() || FallManager::HasTouchedItems() || game.moveCount <= 0) return;

  game.enableForGroup = false;
  LevelManager::ShuffleAllCubes(true);
  After(kShuffleSettleTime, [this] { Game().enableForGroup = true; });
  BIClientLog::LEVEL_AUTO_SHUFFLE();
}

void EndOfTurn::Enter(TurnPhase next) {
  LevelPlay& play = Game();
  if (next == TurnPhase::Ending && !play.MayFreeInput()) return FallManager::BlockMove("ending");
  const bool wasPlaying = play.phase == TurnPhase::Playing || play.phase == TurnPhase::Resolving;
  if (next == TurnPhase::Resolving && !wasPlaying) return;
  // A skipped bonus stays skipped once the win is recorded, so that its hits stay refused.
  if (next != TurnPhase::Recorded || play.phase != TurnPhase::Skipped) play.phase = next;
  switch (next) {
    case TurnPhase::Starting:
      decisionOwed = false;
      FallManager::BlockMove("starting");
      break;
    case TurnPhase::Playing:
      if (wasPlaying) break;
      FallManager::SetCanSwallow(true);
      break;
    case TurnPhase::Resolving:
    case TurnPhase::Skipped:
      break;
    case TurnPhase::Ending:
      FallManager::BlockMove("ending");
      break;
    case TurnPhase::Won:
    case TurnPhase::Lost:
      FallManager::BlockMove("over");
      break;
    case TurnPhase::Bonus:
      FallManager::BlockMove("bonus");
      break;
    case TurnPhase::Recorded:
      FallManager::StopRunning();
      FallManager::ReleaseInput();
      break;
  }
}

void EndOfTurn::SetResolving(bool resolving) {
  const TurnPhase now = Game().Phase();
  if (now == TurnPhase::Playing || now == TurnPhase::Resolving) {
    Enter(resolving ? TurnPhase::Resolving : TurnPhase::Playing);
  }
}

bool EndOfTurn::Decide() {
  GameLevelScene& game = Game();
  if (game.IsFinish()) return false;
  // Whatever could still change the outcome holds the move open; the decision is taken when the last hold goes.
  decisionOwed = !FallManager::IsFinished();
  if (decisionOwed) return false;
  if (Goals().IsComplete()) {
    game.Topic<WinSequence>().OnGameWin();
    return true;
  }
  if (game.moveCount == 0) {
    game.Topic<FailSequence>().OnGameFail();
    return true;
  }
  return false;
}

void EndOfTurn::OnBoardAtRest() {
  GameLevelScene& game = Game();
  for (const Ref<LevelTopic> topic : game.Topics()) topic->OnFallFinish();
  // The mascot and the collectors send notices of their own when they are done.
  if (game.IsFinish() || CollectItemManager::IsCollecting()) return;
  if (TovikSkillCollect::IsPending()) {
    // No further rest need follow, and a prop gives input back only when the last tap is over.
    if (game.moveCount > 0) SetResolving(false);
    return;
  }
  // The flights that meet the last goals, or a strike on its way, bring the decision about later.
  if (Decide() || Goals().CheckSuccess() || game.moveCount == 0) {
    if (Goals().CheckSuccess()) game.enableForGroup = false;
    return;
  }
  LevelManager::UpdateGroups();
  game.enableForGroup = game.enableForShuffle = true;
  SetResolving(false);
  if (FallManager::GetCanSwallow()) FallManager::ReleaseInput();
}

void EndOfTurn::OnGoalComplete() {
  if (Game().IsFinish() || CollectItemManager::IsCollecting()) return;
  Enter(TurnPhase::Ending);
  Decide();
}

void EndOfTurn::DecideLate() { Decide(); }

namespace {

/// What keeps every late decision waiting: the level is over, or something still moves or collects.
bool IsLateDecisionHeld(const GameLevelScene& game) {
  return game.IsFinish() || CollectItemManager::IsCollecting() || FallManager::IsBusy() || !Goals().CheckAniIsFinish();
}

bool IsThrowComing() { return TovikSkillCollect::IsReady() && TovikSkillCollect::CanRelease(); }

}  // namespace

void EndOfTurn::OnGoalAniFinish() {
  if (IsLateDecisionHeld(Game()) || TovikSkillCollect::IsBombInAir() || IsThrowComing()) return;
  if (!TovikSkillCollect::CheckTovikCollectFinish()) return;
  Decide();
}

void EndOfTurn::OnTovikCollectFinish() {
  const bool bombBusy = TovikSkillCollect::IsBombInAir() || TovikSkillCollect::IsReady();
  if (IsLateDecisionHeld(Game()) || (bombBusy && TovikSkillCollect::CanRelease())) return;
  Decide();
}

void EndOfTurn::OnTovikBombDudur() {
  if (IsLateDecisionHeld(Game()) || TovikSkillCollect::IsBombInAir() || IsThrowComing()) return;
  Decide();
}

}  // namespace tovik
