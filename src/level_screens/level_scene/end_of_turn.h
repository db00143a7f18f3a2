#pragma once

#include "level_screens/level_scene/level_topic.h"
#include "rules/board/late_order.h"

namespace tovik {

/// Owns the phase of the turn, and decides, whenever the last moving thing stops, whether the level is won, is lost or
/// goes on. It also keeps the groups fresh, and shuffles a resting board that has none.
class EndOfTurn final : public LevelTopic {
 public:
  /// A goal piece is flying or a collector is about to act.
  static bool CheckHasFlyObject();
  /// The one way from phase to phase. It blocks or frees input as the phase asks: blocked from `Ending` on, and freed
  /// when play begins or begins again. `Ending` follows only `Starting`, `Playing` or `Resolving`; `Resolving` only
  /// `Playing`, and going back from it to `Playing` leaves input as it is. `Recorded` after `Skipped` records the win
  /// and leaves the phase at `Skipped`.
  void Enter(TurnPhase next);
  /// A tap has set work going that the board must finish, or has ended with none: play goes to `Resolving` or back to
  /// `Playing`. In any other phase nothing changes.
  void SetResolving(bool resolving);
  /// The decision again, for when a flight, a prop or the mascot was the last to finish.
  void DecideLate();
  /// A goal piece has landed.
  void OnGoalAniFinish();
  /// A piece has reached the mascot's meter.
  void OnTovikCollectFinish();
  /// The mascot's bomb has blasted.
  void OnTovikBombDudur();

  /// False leaves a board without a pair as it is; for tests.
  bool shuffles = true;

 private:
  /// A decision was put off while something held the move open.
  bool decisionOwed = false;

  void OnSceneInit() override;
  void OnLateUpdate() override;
  int LateOrder() const override { return LevelLateOrder::kGroups; }

  void OnBoardAtRest();
  void OnGoalComplete();
  /// The one decision between win and loss, taken once nothing that could change it is under way. True when taken.
  bool Decide();
};

}  // namespace tovik
