#pragma once

#include "framework/bus/args.h"

namespace tovik {

class GameAddMovesAniWindow;

/// What the ways of playing on after the last move share.
namespace Continues {

/// From this many continues on, neither the price nor the bonus rises.
inline constexpr int kLastStep = 4;
inline constexpr int kMoves = 5;

enum class PaidWith { Coins, Ad };

/// In coins, after that many continues.
int Price(int continues);
/// The boosters that come with the continue after that many, in the order of their placing.
std::vector<int> Boosters(int continues);
/// Counts a continue in the player's document and reports the new count.
void Count(PaidWith means);
/// Cheers, brings the level's music back and opens the window that adds the moves, with these arguments.
Ref<GameAddMovesAniWindow> Resume(const Args& args = {});

}  // namespace Continues
}  // namespace tovik
