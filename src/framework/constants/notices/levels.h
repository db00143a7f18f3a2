#pragma once

#include "framework/constants/name.h"

namespace tovik {

/// The notices of the levels. Always use the constant: a few values differ from their names.
namespace KvConst::Event {

TOVIK_NAME(NOTICE_BACK_TO_HALL);
TOVIK_NAME(NOTICE_GAME_FINISH);
TOVIK_NAME(NOTICE_LOAD_LEVEL_DATA_SUCCESS);
TOVIK_NAME(NOTICE_SHOW_SUCCESS_WINDOW_UI);
TOVIK_NAME(NOTICE_SURPRISED_BOX_SHOW);
TOVIK_NAME(NOTICE_SURPRISED_BOX_REWARD_ANI);
TOVIK_NAME(NOTICE_MOVES_LUCKYSPIN_CONFIG_BACK);
/// A downloaded level package was not installed; its body says why. Nothing shows it to the player.
TOVIK_NAME(NOTICE_LEVEL_PACKAGE_FAIL);

}  // namespace KvConst::Event

// The prefix already says what they are.
using namespace KvConst::Event;

}  // namespace tovik
