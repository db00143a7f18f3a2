/*
 * Holds the table that says where each item first appears, how it is placed and what it adds to a
 * goal. Level choice reads it to find the items a player knows, and level numbers use it to tell
 * which levels are hand-made.
 */
#include "tools/levels/item_kinds.h"

namespace tovik::levels {
namespace {

using enum Placement;

// Rows must rise by first level, because the last known row is taken as the newest item. A goal
// may recur with other tokens or amounts. Fields left out mean one goal piece each and no drops.
constexpr ItemKind kKinds[] = {
    {7, "ba", "balloon", Fill, 36, 1, true},
    {11, "c1", "crate", Fill, 40},
    {14, "du1 du2 du3 du4 du5", "duck", Top, 4, 1, true},
    {18, "*", "bubble", Cover, 45},
    {22, "c1 c2 c3", "crate", Fill, 30},
    {25, "lb", "lightbulb", Fill, 28, 1, true},
    {28, "+", "frame", Cover, 30},
    {32, "pi", "pinata", Fill, 16, 1, true},
    {37, "cC", "colorcrate", Fill, 24},
    {42, "ha", "carrot", Foot, 6, 9},
    {48, "baC", "colorballoon", Fill, 26, 1, true},
    {54, "wm", "watermelon", Fill, 22, 1, true},
    {62, "gd", "giantduck", GiantTop, 2},
    {71, "eg", "easteregg", Fill, 20, 1, true},
    {81, "je", "jelly", Fill, 28},
    {91, "ts", "can", Giant, 6, 9},
    {101, "oy", "oyster", Fill, 20, 1, true},
    {111, "mc", "metalcrate", Fill, 16},
    {121, "ho", "honey", Fill, 26, 1, true},
    {131, "f> f<", "bubble", Foot, 4, 9},
    {141, "gp", "giantpinata", Giant, 4},
    {151, "t4", "soda", Giant, 4, 4},
    {163, "di dx", "diamond", Fill, 24, 1, true},
    {175, "bm", "balloon", Foot, 4, 7},
    {187, "bb", "billboard", Solid, 36},
    {201, "L", "", Blaster, 2},
    {215, "so", "soap", Fill, 8, 1, true},
    {229, "mo", "mole", Fill, 20},
    {243, "pe", "penguin", Fill, 16},
    {257, "bh", "bird", Foot, 6, 9},
    {271, "poC", "potion", Fill, 20, 1, true},
    {287, "?", "barrel", Fill, 18},
    {303, "W", "", Wall, 12},
    {319, "st", "stone", Solid, 30},
    {335, "uf", "ufo", Top, 3, 1, true},
    {351, "bs", "hanoi", Fill, 16},
    {367, "gi", "gift", Fill, 26},
    {383, "pp", "", Fill, 6},
};

}  // namespace

// The table is static, so pointers to its rows stay valid for the whole run.
std::span<const ItemKind> ItemKinds() { return kKinds; }

}  // namespace tovik::levels
