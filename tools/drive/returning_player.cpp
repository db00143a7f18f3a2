#include "tools/drive/returning_player.h"

namespace tovik {

void MakeReturningPlayer(int) {
  // TODO(drive): write the player's document and the first-run flags.
  throw std::runtime_error("--level needs the player's saves, which the game does not have yet");
}

}  // namespace tovik
