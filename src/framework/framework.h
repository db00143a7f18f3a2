#pragma once

// What nearly every view, window and model needs; see docs/framework.md.

#include "engine/engine.h"
#include "framework/facade/unity_facade.h"
#include "framework/helpers/global_func.h"
#include "framework/sound/game_setting.h"
