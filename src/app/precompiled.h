#pragma once

// Precompiled for every file of the game. Only headers that seldom change belong here.

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
