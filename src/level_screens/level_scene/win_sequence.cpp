#include "level_screens/level_scene/win_sequence.h"

namespace tovik {

TOVIK_COMPONENT(WinSequence);

void WinSequence::OnGameWin() {
  // TODO(level_screens): the sequence and its windows.
  Game().isBusy = Game().isFinish = true;
  Game().isWin = true;
}

}  // namespace tovik
