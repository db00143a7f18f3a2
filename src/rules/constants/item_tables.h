#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "rules/constants/const.h"

/// Tables by item and by goal. `at` throws for a key that a table lacks.
namespace tovik::Const {

/// By item bit, or by the code of a booster combination.
extern const std::map<int, int> SCORE_CONFIG;
/// By item kind: its template, and its sprite.
extern const std::map<int, std::string> SHAPE_RES, SHAPE_IMAGE;
/// By `GROUP_TYPE`: how the sprite name of a cube begins. Its colour number follows.
extern const std::map<int, std::string> SHAPE_GROUP_RES;
/// The tint of an item's effects, by item bit. An item without one has no tinted effect.
extern const std::map<int, Color> SHAPE_COLOR;
inline constexpr std::array ColorsName = {"yellow", "red", "blue", "green", "purple", "orange"};

/// By goal item name: the number that goals and items compare, and the icon.
extern const std::map<std::string, int> GOAL_TYPE;
extern const std::map<std::string, std::string> GOAL_RES;
/// The spacing of a row of goals, by "SPACE_" and their number.
extern const std::map<std::string, int> GOAL_SPACE;
/// The goal that a dropped item serves, by the cell id of the level editor.
extern const std::map<int, std::string> IDTOGoalString;
/// Goal types that bring a hidden bubble goal with them, and those collected by falling to the bottom.
extern const std::vector<int> CreateBubbleItems, CollectFallDownItem;

inline constexpr int DIFFMAXLEVEL = 6;
using DifficultyWeights = std::array<float, DIFFMAXLEVEL>;
/// The difficulty of the level being played, from 1; 0 switches the weighted choice of colours off.
inline int DIFFLEVEL = 5;
/// The weight of a favoured colour by `DIFFLEVEL` - 1: in refills, and in the first fill of "group1" and "group2".
inline DifficultyWeights DIFFFALLWEIGHT = {1, 1, 1, 1, 1, 1};
inline std::array<DifficultyWeights, 2> DIFFSTARTWEIGHT = {{{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}}};

/// The group sizes that make a booster; a tester may change them.
namespace ITEM_ACT_NUM {
inline int ROCKET = 5, BOMB = 7, DISCO = 9;
}
/// The sizes in force; the first levels put some out of reach with `ITEM_MAX_NUM`.
namespace ITEM_NEED_NUM {
inline int ROCKET = ITEM_ACT_NUM::ROCKET, BOMB = ITEM_ACT_NUM::BOMB, DISCO = ITEM_ACT_NUM::DISCO;
}
inline constexpr int ITEM_MAX_NUM = 999;

/// In board units. An item's root sits half its height below the centre of its cell.
inline constexpr Vec2 SHAPE_SIZE{1, 1.2};
inline constexpr Rect CELL_RECT{{0, 0}, {1, 1}};

}  // namespace tovik::Const
