#pragma once

#include <cstdint>
#include <string>

#include "framework/bus/notice.h"

namespace tovik {

enum class BuffType;
enum class IdleTopBarMode;

// The notices of the idle builder, with their bodies.

// The showing of a building.
TOVIK_NOTICE(IDLE_LEVEL_LOADING);
/// After each of a building's two packs.
TOVIK_NOTICE(IDLE_LEVEL_READY);
TOVIK_NOTICE(IDLE_GAME_START);
TOVIK_NOTICE(IDLE_GAME_FINISH);
TOVIK_NOTICE(IDLE_GAME_WATCH);

// The work on the site.
TOVIK_NOTICE(IDLE_CREATE_CHUNK);
TOVIK_NOTICE(IDLE_CHUNK_START);
/// The brick's index.
TOVIK_NOTICE(IDLE_CHUNK_ARRIVE, int);
TOVIK_NOTICE(IDLE_CHUNK_CREATED);
/// The brick's index.
TOVIK_NOTICE(IDLE_GET_BRICK, int);
/// The part's index, and how much of it stands, from 0 to 1.
TOVIK_NOTICE(IDLE_PUT_PART, int, float);
/// The number of finished parts.
TOVIK_NOTICE(IDLE_SET_PROGRESS, int);
/// "start" or "complete", and the path's name.
TOVIK_NOTICE(IDLE_PATH_EVENT, std::string, std::string);

// The economy. An upgrade's notice carries its new level, a currency's the new total.
TOVIK_NOTICE(IDLE_SPEED_CHANGE, int);
TOVIK_NOTICE(IDLE_WORKER_CHANGE, int);
TOVIK_NOTICE(IDLE_BENIFIT_CHANGE, int);
TOVIK_NOTICE(IDLE_COIN_CHANGE, int64_t);
TOVIK_NOTICE(IDLE_DIAMOND_CHANGE, int64_t);
/// The `BuffType`, the multiplier in force, and the whole seconds left.
TOVIK_NOTICE(IDLE_BUFF_CHANGE, BuffType, float, int);

// The screens.
/// What happened in the gallery: "exit" when a building has been chosen.
TOVIK_NOTICE(IDLE_GALLERY_EVENT, std::string);
/// Which coins the top bar counts, and whether it lies above the windows.
TOVIK_NOTICE(IDLE_SET_TOPBAR, IdleTopBarMode, bool);
TOVIK_NOTICE(IDLE_SPEEDBUFF_VIEW_CLOSE);

}  // namespace tovik
