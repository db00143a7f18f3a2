#pragma once

#include "engine/input/input.h"
#include "shell/login/shell_facade.h"

namespace tovik {

/// A shortcut was typed in this frame. Never for an ordinary player, nor while a field takes the keys.
inline bool WasTesterKeyPressed(char key) { return ShellFacade::IsDebug && Input::WasTyped(key); }

}  // namespace tovik
