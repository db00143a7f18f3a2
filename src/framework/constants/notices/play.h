#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/bus/notice.h"

namespace tovik {

class Json;

/// The notices of the moves and the round. Always use the constant: a few values differ from their names.
namespace Const::Event {

TOVIK_NOTICE(NOTICE_PROPVIEW_TOP_ANI);
TOVIK_NOTICE(NOTICE_GAME_WIN, int);
TOVIK_NOTICE(NOTICE_CHANGE_MOVE, int);
TOVIK_NOTICE(NOTICE_ADD_CHANGE, int);
TOVIK_NOTICE(NOTICE_ADD_CHANGE_ONLY, Json);
TOVIK_NOTICE(NOTICE_ADD_MOVES_COMPLETE_ANI);
TOVIK_NOTICE(NOTICE_ADD_CHANGE_BY_SALE);
TOVIK_NOTICE(NOTICE_MIX_SLOT, std::string);
TOVIK_NOTICE(NOTICE_TRY_AGAIN);
/// The props that an advertisement granted for the level, by id, if any.
TOVIK_NOTICE(NOTICE_STAET_ANI_FINISH, std::optional<std::map<int, int>>);
TOVIK_NOTICE(NOTICE_GAMESCENE_INIT_FINISH);

}  // namespace Const::Event

// The prefix already says what they are.
using namespace Const::Event;

}  // namespace tovik
