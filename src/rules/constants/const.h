#pragma once

#include "engine/scene/render_layer.h"

/// The constants of game play. An *item bit* names what a cell holds: lock layers in bits 0-3, the lock kind in bits
/// 4-7, the colour or ball kind in bits 8-11 and the item kinds above.
namespace tovik::Const {

inline constexpr int ROW = 9;
inline constexpr int CLOUMN = 9;
/// A hole in the board.
inline constexpr int SHAPE_NULL = -1;
inline constexpr int SHAPE_EMPTY = 0;

// Masks.
inline constexpr int B_4 = 0xF;
inline constexpr int B_8 = 0xFF;
inline constexpr int B_12 = 0xFFF;
inline constexpr int B_16 = 0xFFFF;
inline constexpr int B_20 = 0xFFFFF;

// Lock layers and kinds.
inline constexpr int LOCK_THICK_1 = 1;
inline constexpr int LOCK_THICK_2 = 2;
inline constexpr int LOCK_THICK_3 = 3;
inline constexpr int LOCK_THICK_4 = 4;
inline constexpr int LOCK_THICK_5 = 5;
inline constexpr int LOCK = 0x10;
inline constexpr int LOCK_BUBBLE = 0x10;
inline constexpr int LOCK_FRAME = 0x20;
inline constexpr int LOCK_WALL = 0x30;
inline constexpr int LOCK_METALFRAME = 0x1000020;

// Cube colours and ball kinds.
inline constexpr int SHAPE = 0x100;
inline constexpr int BALL_YELLOW = 0x100;
inline constexpr int BALL_RED = 0x200;
inline constexpr int BALL_BLUE = 0x300;
inline constexpr int BALL_GREEN = 0x400;
inline constexpr int BALL_PURPLE = 0x500;
inline constexpr int BALL_ORANGE = 0x600;
inline constexpr int BALL_HAT = 0x700;
inline constexpr int BALL_DUCK = 0x800;
inline constexpr int BALL_LIGHT = 0x900;
inline constexpr int BALL_PINATA = 0xA00;
inline constexpr int BALL_JELLY = 0xB00;
inline constexpr int BALL_SHELL = 0xC00;
inline constexpr int BALL_BARREL = 0xD00;
inline constexpr int BALL_METAL = 0xE00;
inline constexpr int BALL_PENGUIN = 0xF00;

// Items.
inline constexpr int ITEM = 0x1000;
inline constexpr int ITEM_ROCKET = 0x1000;
inline constexpr int ITEM_BOMB = 0x2000;
inline constexpr int ITEM_DISCO = 0x3000;
inline constexpr int ITEM_CRATE = 0x4000;
inline constexpr int ITEM_BALLOON = 0x5000;
inline constexpr int ITEM_EGG = 0x6000;
inline constexpr int ITEM_WATERMWLON = 0x7000;
inline constexpr int ITEM_METALCRATE = 0x8000;
inline constexpr int ITEM_FISH = 0x9000;
inline constexpr int ITEM_HONEY = 0xA000;
inline constexpr int ITEM_DIAMOND = 0xB000;
inline constexpr int ITEM_BOARD = 0xC000;
inline constexpr int ITEM_DONUTMAKER = 0xD000;
inline constexpr int ITEM_CHAMPAGNE = 0xE000;
inline constexpr int ITEM_SOAP = 0xF000;

// Big items.
inline constexpr int ITEM_DUCK4 = 0x10000;
inline constexpr int ITEM_SHOP = 0x20000;
inline constexpr int ITEM_GIANTPINATA = 0x30000;
inline constexpr int ITEM_COLOREDSODA = 0x40000;
inline constexpr int ITEM_MOLE = 0x50000;
inline constexpr int ITEM_PENGUIN = 0x60000;
inline constexpr int ITEM_BIRDHOUSE = 0x70000;
inline constexpr int ITEM_POTION = 0x80000;
inline constexpr int ITEM_BARREL = 0x90000;
inline constexpr int ITEM_PLACE = 0xA0000;
inline constexpr int ITEM_STONE = 0xB0000;
inline constexpr int ITEM_HELICOPTER = 0xC0000;
inline constexpr int ITEM_BOOKSHELF = 0xD0000;
inline constexpr int ITEM_RINGBOX = 0xE0000;
inline constexpr int ITEM_PAPERPLANE = 0xF0000;

// Higher items.
inline constexpr int ITEM_CRYSTALBALL = 0x100000;
inline constexpr int ITEM_VASE = 0x200000;
inline constexpr int ITEM_WASHER = 0x300000;
inline constexpr int ITEM_TUBE = 0x400000;

// The second family, with bit 24 set.
inline constexpr int ITEM_GUMMYBEAR = 0x1000800;
inline constexpr int ITEM_BISCUIT = 0x1004000;
inline constexpr int ITEM_DONUT = 0x1005000;
inline constexpr int ITEM_METALBISCUIT = 0x1008000;
inline constexpr int ITEM_BALLOONMAKER = 0x100D000;
inline constexpr int ITEM_GIANTGUMMYBEAR = 0x1010000;

/// The kind of hit that an item is given. `FLOOR` collects an item that has reached the bottom.
enum class USE_TYPE { FLOOR = -1, TOUCH, BE_HIT, ITEM, DISCO, MIX, COPY, PROP };
enum class LEVEL_STATE { NORMAL, PROP };
enum class ShakeType { Hammer, Glove, Anvil, Shuffle, BigBomb, Blaster, TovikSkill };
enum class TovikSkillType { DIAMOND_3 = 1, SQUARE_3 };

/// The booster that was made or used.
enum class PropType {
  MixRocket = 0x1000,
  MixBomb = 0x2000,
  MixDisco = 0x3000,
  UseRocket = 0x3001,
  UseBomb = 0x3002,
  UseDisco = 0x3003,
  UseRocketRocket = 0x3004,
  UseBombRocket = 0x3005,
  UseBombBomb = 0x3006,
  UseDiscoRocket = 0x3007,
  UseDiscoBomb = 0x3008,
  UseDiscoDisco = 0x3009
};

/// The hint that the cubes of a group show.
namespace GROUP_TYPE {
inline constexpr int NONE = 0;
inline constexpr int ITEM = 0xFFFF;
inline constexpr int ROCKET = 0x1000;
inline constexpr int BOMB = 0x2000;
inline constexpr int DISCO = 0x3000;
}  // namespace GROUP_TYPE

/// The lists of what a move has touched.
namespace TOAWAKE_TYPE {
inline constexpr char ITEM[] = "item";
inline constexpr char CUBE[] = "cube";
inline constexpr char PROP[] = "prop";
}  // namespace TOAWAKE_TYPE

/// Places in a cell's border record.
namespace BorderFlag {
inline constexpr int None = -1;
inline constexpr int TopLeft = 0;
inline constexpr int Top = 1;
inline constexpr int TopRight = 2;
inline constexpr int Left = 3;
inline constexpr int Center = 4;
inline constexpr int Right = 5;
inline constexpr int BottomLeft = 6;
inline constexpr int Bottom = 7;
inline constexpr int BottomRight = 8;
}  // namespace BorderFlag

namespace GROUPS {
inline constexpr RenderLayer DEFAULT = RenderLayer::Default;
inline constexpr RenderLayer RENDER_HINDER_GROUP = RenderLayer::Hinder;
inline constexpr RenderLayer RENDER_ITEM_GROUP = RenderLayer::Item;
inline constexpr RenderLayer RENDER_CHIP_GROUP = RenderLayer::Chip;
inline constexpr RenderLayer RENDER_UI_GROUP = RenderLayer::Ui;
inline constexpr RenderLayer RENDER_TOP_GROUP = RenderLayer::Top;
inline constexpr RenderLayer RENDER_MAX_GROUP = RenderLayer::Max;
}  // namespace GROUPS

/// The bases of sorting orders.
namespace ZORDER {
inline constexpr int SHAPE = 1;
inline constexpr int ITEM = 42;
inline constexpr int LOCK = 85;
inline constexpr int EFFECT = 200;
inline constexpr int TOP = 500;
}  // namespace ZORDER

/// How an item falls: speeds in units a second, times in seconds. The animation reads the tunable copies of these in
/// `CollectAniConfig`.
namespace FALL_DOWN_CONFIG {
inline constexpr float SCALE = 1.05f;
inline constexpr float TIME = 0.1f;
inline constexpr float SPEED = 6;
inline constexpr float MSPEED = 30;
inline constexpr float ACCE = 40;
inline constexpr float JUMP = 0.08f;
inline constexpr float JUMPSCALE = 0.97f;
inline constexpr float HEIGHTMAX = 0.025f;
inline constexpr float HEIGHTRATIO = 0.2f;
}  // namespace FALL_DOWN_CONFIG

/// In seconds.
namespace BOMB_CONFIG {
inline constexpr float BOMB_TIME = 0.085f;
inline constexpr float DOUBLE_BOMB_TIME = 0.7f;
}  // namespace BOMB_CONFIG

/// In seconds.
namespace ANVIL {
inline constexpr float START_TIME = 0.3f;
inline constexpr float MOVE_TIME = 0.7f;
inline constexpr float OFFSET_TIME = 0.3f;
}  // namespace ANVIL

namespace EFFECT_BUBBLE_PATH {
inline constexpr float TIME = 0.2f;
inline constexpr float SMALL = 0.85f;
inline constexpr float BIG = 1.2f;
inline constexpr float POS = 12;
inline constexpr float SPEED = 13.3f;
}  // namespace EFFECT_BUBBLE_PATH

}  // namespace tovik::Const
