#pragma once

#include "framework/constants/name.h"

namespace tovik {

// The notices of the idle builder, with their bodies.

// The showing of a building.
TOVIK_NAME(IDLE_LEVEL_LOADING);
/// After each of a building's two packs.
TOVIK_NAME(IDLE_LEVEL_READY);
TOVIK_NAME(IDLE_GAME_START);
TOVIK_NAME(IDLE_GAME_FINISH);
TOVIK_NAME(IDLE_GAME_WATCH);

// The work on the site.
TOVIK_NAME(IDLE_CREATE_CHUNK);
TOVIK_NAME(IDLE_CHUNK_START);
/// The brick's index.
TOVIK_NAME(IDLE_CHUNK_ARRIVE);
TOVIK_NAME(IDLE_CHUNK_CREATED);
/// The brick's index.
TOVIK_NAME(IDLE_GET_BRICK);
/// The part's index, and how much of it stands, from 0 to 1.
TOVIK_NAME(IDLE_PUT_PART);
/// The number of finished parts.
TOVIK_NAME(IDLE_SET_PROGRESS);
/// "start" or "complete", and the path's name.
TOVIK_NAME(IDLE_PATH_EVENT);

// The economy. An upgrade's notice carries its new level, a currency's the new total.
TOVIK_NAME(IDLE_SPEED_CHANGE);
TOVIK_NAME(IDLE_WORKER_CHANGE);
TOVIK_NAME(IDLE_BENIFIT_CHANGE);
TOVIK_NAME(IDLE_COIN_CHANGE);
TOVIK_NAME(IDLE_DIAMOND_CHANGE);
/// The `BuffType`, the multiplier in force, and the whole seconds left.
TOVIK_NAME(IDLE_BUFF_CHANGE);

// The screens.
TOVIK_NAME(IDLE_GALLERY_EVENT);
TOVIK_NAME(IDLE_SET_TOPBAR);
TOVIK_NAME(IDLE_SPEEDBUFF_VIEW_CLOSE);

}  // namespace tovik
