#pragma once

#include "framework/bus/notice.h"

namespace tovik {

/// The notices of the skill and the advertisement plane. Always use the constant: a few values differ from their names.
namespace Const::Event {

TOVIK_NOTICE(NOTICE_TOVIK_SKILL_COLLECT_START);
TOVIK_NOTICE(NOTICE_TOVIK_SKILL_COLLECT_HIT_GOAL);
TOVIK_NOTICE(NOTICE_PLAY_TOVIK_SKILL_READY_ANI);
TOVIK_NOTICE(NOTICE_PLAY_TOVIK_SKILL_THROW_ANI);
TOVIK_NOTICE(NOTICE_TOVIK_SKILL_COLLECT_FINISH);
TOVIK_NOTICE(NOTICE_TOVIK_SKILL_PLAY_AD_SUCCESS);
TOVIK_NOTICE(NOTICE_AD_PLANE_PLAY_SUCCESS);
TOVIK_NOTICE(NOTICE_AD_PLANE_WINDOW_CLOSE);
TOVIK_NOTICE_AS(NOTICE_TOVIK_SKILL_AD_WINDOW_CLOSE, "NOTICE_TOVIKSKILL_AD_WINDOW_CLOSE");

}  // namespace Const::Event

// The prefix already says what they are.
using namespace Const::Event;

}  // namespace tovik
