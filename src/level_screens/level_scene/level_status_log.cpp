/*
 * Takes a snapshot of the cells, the props and the counters of `BoardTaps` and sends it as one
 * record. It runs before the tapped move is spent, so `moveCount` still includes that move.
 */
#include "level_screens/level_scene/level_status_log.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/prop_codes.h"
#include "level_screens/level_scene/board_taps.h"
#include "player/props/prop_helper.h"
#include "rules/board/level_manager.h"

namespace tovik {

TOVIK_COMPONENT(LevelStatusLog);

void LevelStatusLog::BILevelStatus() const {
  std::vector<int> shapeBits, shapeStates;
  for (const Ref<Slot> cell : LevelManager::slots) {
    // Both lists get one entry per cell, in the order of `slots`, so equal indices mean the same
    // cell. An empty cell without a lock gives 0 in both.
    shapeBits.push_back((cell->lockNode ? cell->lockNode->bit : 0) | (cell->shape ? cell->shape->bit : 0));
    shapeStates.push_back(cell->shape ? cell->shape->GetCurrentState() : 0);
  }
  std::map<int, int> boosterNums;
  for (int prop = KvConst::PROP_ID::HAMMER; prop <= KvConst::PROP_ID::SHUFFLE; ++prop) {
    boosterNums[prop] = PropHelper::GetPropCount(prop);
  }
  const GameLevelScene& game = Game();
  const BoardTaps& taps = game.Topic<BoardTaps>();
  BIClientLog::HALL_LEVEL_STATUS(shapeBits, shapeStates, game.moveCount, boosterNums, game.lvName, game.lvVersion,
                                 taps.noMeanStep, taps.levelScore);
}

}  // namespace tovik
