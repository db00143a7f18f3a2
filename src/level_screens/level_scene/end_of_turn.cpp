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
  for (const auto notice : {NOTICE_COLLECTION_ANI_FINISH, NOTICE_TOVIK_SKILL_COLLECT_FINISH, NOTICE_TOVIK_BOMB_DUDUR}) {
    Listen(notice, &EndOfTurn::DecideLate);
  }
  for (const auto notice : {NOTICE_GUIDE_FINISH, NOTICE_OPEN_UPDATEGROUPS}) {
    Listen(notice, [this] { Game().EnableUpGroup(); });
  }
}

bool EndOfTurn::CheckHasFlyObject() { return !Goals().CheckAniIsFinish() || CollectItemManager::IsCollecting(); }

void EndOfTurn::OnLateUpdate() {
  GameLevelScene& game = Game();
  if (!game.enableForGroup || Goals().GetCollectComplete() || !LevelManager::UpdateGroups()) return;
  if (!shuffles || !game.enableForShuffle) return;
  if (FallManager::IsBusy() || FallManager::HasTouchedItems() || game.moveCount <= 0) return;

  game.enableForGroup = false;
  LevelManager::ShuffleAllCubes(true);
  After(kShuffleSettleTime, [this] { Game().enableForGroup = true; });
  BIClientLog::LEVEL_AUTO_SHUFFLE();
}

void EndOfTurn::OnBoardAtRest() {
  GameLevelScene& game = Game();
  for (const Ref<LevelTopic> topic : game.Topics()) topic->OnFallFinish();
  // The mascot and the collectors send notices of their own when they are done.
  if (game.isFinish || CollectItemManager::IsCollecting()) return;
  if (TovikSkillCollect::IsPending()) {
    // No further rest need follow, and a prop gives input back only when the last tap is over.
    if (game.moveCount > 0) game.isBusy = false;
    return;
  }

  if (Goals().CheckSuccess()) {
    game.enableForGroup = false;
    if (Goals().CheckAniIsFinish()) game.Topic<WinSequence>().OnGameWin();
  } else if (game.moveCount == 0) {
    if (Goals().CheckAniIsFinish() && !FallManager::IsLossDelayed()) game.Topic<FailSequence>().OnGameFail();
  } else {
    LevelManager::UpdateGroups();
    game.enableForGroup = game.enableForShuffle = true;
    game.isBusy = false;
    if (FallManager::GetCanSwallow() && !LevelManager::IsInShuffle()) game.SetSwallow(false);
  }
}

void EndOfTurn::OnGoalComplete() {
  GameLevelScene& game = Game();
  if (game.isFinish || CollectItemManager::IsCollecting()) return;
  game.SetSwallow(true);
  FallManager::SetCanSwallow(false);
  if (!FallManager::IsBusy() && Goals().CheckAniIsFinish()) game.Topic<WinSequence>().OnGameWin();
}

void EndOfTurn::DecideLate() {
  GameLevelScene& game = Game();
  if (game.isFinish || FallManager::IsBusy() || CheckHasFlyObject() || TovikSkillCollect::IsPending()) return;
  if (Goals().IsComplete()) {
    game.Topic<WinSequence>().OnGameWin();
  } else if (game.moveCount == 0 && !FallManager::HasTouchedItems() && !FallManager::IsLossDelayed()) {
    game.Topic<FailSequence>().OnGameFail();
  }
}

}  // namespace tovik
