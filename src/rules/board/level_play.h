#pragma once

#include "framework/views/view_component.h"

namespace tovik {

class EndOfTurn;

/// Where the turn of a level is. `EndOfTurn::Enter` alone changes it, and blocks input as the phase asks.
enum class TurnPhase {
  /// The goals' banner, before play: input is blocked, and may be freed by what acts before play.
  Starting,
  /// Taps are taken, and input is freed whenever nothing holds it.
  Playing,
  /// As `Playing`, while a tap on a booster or on a group that makes one is worked out, until the board next rests.
  Resolving,
  /// The last move is spent or the goals are met: input stays blocked while the outcome is awaited.
  Ending,
  /// The level has been won, and the bonus that spends the moves left is about to begin.
  Won,
  /// The bonus runs and may be skipped: the blocker is the button that skips it, and the board's next rest ends it.
  Bonus,
  /// The player has skipped the bonus: hits are refused from now on. Recording the win leaves the phase here.
  Skipped,
  /// The level has been lost; only a continue goes back to playing.
  Lost,
  /// The win is recorded, and the windows over the board take the taps.
  Recorded,
};

/// The scene that plays a level, as far as the rules and the items ask of it. The level scene derives from it.
class LevelPlay : public ViewComponent {
 public:
  /// The running level's: none outside a level, and none from the moment that it is being left.
  static inline Ref<LevelPlay> running;

  /// From the moment that it is being left, which is before its scene goes: what it had put off then acts no more.
  bool IsBeingLeft() const { return running.Get() != this; }

  /// The banner with the goals is showing, before play begins.
  virtual bool IsIntroShowing() const = 0;
  /// Blocks or frees input at once.
  virtual void SetSwallow(bool value) = 0;

  TurnPhase Phase() const { return phase; }
  /// Input may be freed: the level is not ending and is not over.
  bool MayFreeInput() const {
    return phase == TurnPhase::Starting || phase == TurnPhase::Playing || phase == TurnPhase::Resolving;
  }
  /// A tap is being worked out, or the level is ending or has ended, and the result is not yet recorded.
  bool GetIsBusy() const {
    return phase == TurnPhase::Resolving || phase == TurnPhase::Ending || phase == TurnPhase::Won ||
           phase == TurnPhase::Bonus || phase == TurnPhase::Lost;
  }
  /// The level has been won or lost: no end-of-turn decision is taken any more.
  bool IsFinish() const {
    return phase == TurnPhase::Won || phase == TurnPhase::Bonus || phase == TurnPhase::Skipped ||
           phase == TurnPhase::Lost || phase == TurnPhase::Recorded;
  }

  /// The automatic player plays; tutorials and decoration are skipped.
  bool isRobotPlaying = false;

 private:
  friend class EndOfTurn;
  TurnPhase phase = TurnPhase::Starting;
};

}  // namespace tovik
