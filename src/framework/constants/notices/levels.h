#pragma once

#include <string>

#include "framework/bus/notice.h"

namespace tovik {

class GameRunningData;
class Json;
struct LastGameData;

/// The notices of the levels. Always use the constant: a few values differ from their names.
namespace KvConst::Event {

/// The running game when the hall is entered from a level; null otherwise.
TOVIK_NOTICE(NOTICE_BACK_TO_HALL, GameRunningData*);
/// The result of the level.
TOVIK_NOTICE(NOTICE_GAME_FINISH, LastGameData);
TOVIK_NOTICE(NOTICE_LOAD_LEVEL_DATA_SUCCESS);
TOVIK_NOTICE(NOTICE_SHOW_SUCCESS_WINDOW_UI);
TOVIK_NOTICE(NOTICE_SURPRISED_BOX_SHOW);
TOVIK_NOTICE(NOTICE_SURPRISED_BOX_REWARD_ANI);
/// The layer's rule of the spin for more moves.
TOVIK_NOTICE(NOTICE_MOVES_LUCKYSPIN_CONFIG_BACK, Json);
/// A downloaded level package was not installed; its body says why. Nothing shows it to the player.
TOVIK_NOTICE(NOTICE_LEVEL_PACKAGE_FAIL, std::string);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
