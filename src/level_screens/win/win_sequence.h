#pragma once

#include "level_screens/level_scene/level_topic.h"

namespace tovik {

/// From the last goal to the success window: announces the win, runs the `BonusEnding` and offers to skip it.
class WinSequence final : public LevelTopic {
 public:
  /// Does nothing once the level is over.
  void OnGameWin();
  bool HasWon() const { return hasWon; }
  /// Opens the success window, with the dance first if `needAni`. An open one is told to show its content; one that
  /// the player has left is not opened again.
  void TryPopSuccessWindow(bool needAni);

  /// The success window has shown its content.
  bool isOpenSuccWin = false;

 private:
  void Bind(Binder& bind) override;
  void OnGameStart() override;
  void OnFallFinish() override;

  void Announce() const;
  void StartEnding();
  void ShowTapToSkip();
  void OnClickSwallowTouchBtn();
  void StopEndingAni();

  Ref<Node> tip;
  Timer offer;
  bool hasWon = false, hasPoppedSuccWin = false;
};

}  // namespace tovik
