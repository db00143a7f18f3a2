#include "level_screens/level_scene/fail_sequence.h"

namespace tovik {

TOVIK_COMPONENT(FailSequence);

void FailSequence::OnGameFail() {
  // TODO(level_screens): the sequence and its windows.
  Game().isBusy = Game().isFinish = true;
}

}  // namespace tovik
