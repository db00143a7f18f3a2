#pragma once

namespace tovik {

/// Writes the saves of a player who has come as far as `level` and has seen the first-run screens. Call it between
/// `Game::Prepare` and `Game::LoadFirstScene`.
void MakeReturningPlayer(int level);

}  // namespace tovik
