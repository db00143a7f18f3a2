#pragma once

#include <deque>

#include "board/core/slot.h"
#include "level_screens/level_scene/level_topic.h"

namespace tovik {

/// The fireworks after a win: each move left turns a cube into a bomb, and then every booster goes off. However it
/// ends, each of those moves is credited exactly once.
class BonusEnding final : public LevelTopic {
 public:
  static constexpr int kMoveScore = 2000;

  struct Milestones {
    /// The last bomb is on the board.
    Action onAllPlaced;
    /// There is no booster, so the board will not move again.
    Action onNothingToFire;
  };

  /// Turns that many moves into bombs, then fires every booster. Sends "NOTICE_FALL_FINISH" some time after the last
  /// booster, in case no fall has.
  void AwareStep(int num, Milestones actions);
  void Stop();
  /// After `Stop`: credits an estimate of what the rest would have scored, and closes the board to hits.
  void CalScoreWhenForceEndAni();

 private:
  void OnSceneInit() override;
  void OnGameStart() override;
  /// An item that a barrel leaves during the bonus is fired with the rest.
  void AddRemoveShape(Ref<Shape> item);

  void Schedule(float seconds, Action action);
  void CancelTimers();
  void PayMoves(int count);
  void Convert(Ref<Slot> cell);
  void PlaceBomb(Ref<Slot> cell);
  void UseAllItems();
  void FireNext();

  Milestones milestones;
  std::vector<Timer> timers;
  /// The boosters still to fire.
  std::deque<ShapeLease> removedShapes;
  /// Moves that have not become a bomb, moves not credited yet, and conversions still to end.
  int finalMove = 0, unpaidMoves = 0, conversions = 0;
  bool isRunning = false;
};

}  // namespace tovik
