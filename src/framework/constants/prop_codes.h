#pragma once

// The props by id, and the shop's pages that sell them.
// They reach the server, the analytics log and the saves: their values, misspellings included, must not change.
namespace tovik::KvConst {

/// The three board boosters have their item bits as ids.
namespace PROP_ID {
inline constexpr int Chest = -1;
inline constexpr int COIN = 1;
inline constexpr int HEART = 2;
inline constexpr int HAMMER = 3;
inline constexpr int GLOVE = 4;
inline constexpr int ANVIL = 5;
inline constexpr int SHUFFLE = 6;
inline constexpr int ROCKET = 4096;
inline constexpr int BOMB = 8192;
inline constexpr int DISCO = 12288;
inline constexpr int HEART_TIME = 7;
inline constexpr int MOVES = 8;
inline constexpr int REDBAG = 9;
inline constexpr int HAMMER_FREE = 10;
inline constexpr int GLOVE_FREE = 11;
inline constexpr int ANVIL_FREE = 12;
inline constexpr int SHUFFLE_FREE = 13;
inline constexpr int ROCKET_FREE = 14;
inline constexpr int BOMB_FREE = 15;
inline constexpr int DISCO_FREE = 16;
inline constexpr int PROP_REDBAG = 17;
inline constexpr int PROP_PROFILE_PHOTO = 18;
inline constexpr int PROP_PHOTO_FRAME = 19;
}  // namespace PROP_ID

/// Why the shop was opened.
namespace TO_SHOP {
inline constexpr int OUTOFMOVE = 1;
inline constexpr int BUY_PROP = 2;
}  // namespace TO_SHOP

}  // namespace tovik::KvConst
