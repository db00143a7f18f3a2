#pragma once

#include "framework/constants/name.h"

namespace tovik {

/// The notices of the moves and the round. Always use the constant: a few values differ from their names.
namespace Const::Event {

TOVIK_NAME(NOTICE_PROPVIEW_TOP_ANI);
TOVIK_NAME(NOTICE_GAME_WIN);
TOVIK_NAME(NOTICE_CHANGE_MOVE);
TOVIK_NAME(NOTICE_ADD_CHANGE);
TOVIK_NAME(NOTICE_ADD_CHANGE_ONLY);
TOVIK_NAME(NOTICE_ADD_MOVES_COMPLETE_ANI);
TOVIK_NAME(NOTICE_ADD_CHANGE_BY_SALE);
TOVIK_NAME(NOTICE_MIX_SLOT);
TOVIK_NAME(NOTICE_TRY_AGAIN);
TOVIK_NAME(NOTICE_STAET_ANI_FINISH);
TOVIK_NAME(NOTICE_GAMESCENE_INIT_FINISH);

}  // namespace Const::Event

// The prefix already says what they are.
using namespace Const::Event;

}  // namespace tovik
