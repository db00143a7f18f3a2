#pragma once

namespace tovik {

/// Writes the saves of a player who has come as far as `level` and has seen the first-run screens. Call it between
/// `Game::Prepare` and `Game::LoadFirstScene`.
void MakeReturningPlayer(int level);
/// Lets the stand-in server know the level of the player who logs in next, so that its first list of events fits.
void MakeKnownToServer(int level);

}  // namespace tovik
