#pragma once

// Precompiled for every file of the game. Only headers that seldom change belong here.

#include "engine/engine.h"
