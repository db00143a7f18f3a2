#pragma once

#include "framework/bus/notice.h"

namespace tovik {

class CollectItem;
class Shape;
template <class T>
class Ref;

namespace Const {
enum class PropType;
enum class ShakeType;
}  // namespace Const

/// The notices of the board and its pieces. Always use the constant: a few values differ from their names.
namespace Const::Event {

TOVIK_NOTICE(NOTICE_TOUCH_SUCCESSFUL);
TOVIK_NOTICE(NOTICE_GOAL_COMPLETE);
TOVIK_NOTICE(NOTICE_FALL_FINISH_BEFORE);
TOVIK_NOTICE(NOTICE_FALL_FINISH);
/// The piece that has landed.
TOVIK_NOTICE(NOTICE_ONE_FALL_FINISH, Ref<Shape>);
TOVIK_NOTICE(NOTICE_COLLECTION_ANI_FINISH);
/// The colour number of the cube that flies to a collector.
TOVIK_NOTICE(NOTICE_COLLECTITEM_ANI_START, int);
/// The collector that a flight has reached.
TOVIK_NOTICE(NOTICE_COLLECTITEM_ANI_FINISH, Ref<CollectItem>);
TOVIK_NOTICE(NOTICE_AWARE_SWITCH_STATE);
TOVIK_NOTICE(NOTICE_SCENE_SHAKE, ShakeType);
/// Whether the board now swallows taps.
TOVIK_NOTICE(NOTICE_CHANGE_SWALLOW, bool);
TOVIK_NOTICE(NOTICE_TOUCH_START);
/// Whether the groups are shown again.
TOVIK_NOTICE(NOTICE_OPEN_UPDATEGROUPS, bool);
TOVIK_NOTICE(NOTICE_COLLECT_FINISH);
TOVIK_NOTICE(NOTICE_BIRDHOUSE_FINISH);
/// The item bit of the new cube.
TOVIK_NOTICE(NOTICE_CREATE_CUBE, int);
/// The item that a blocker has made.
TOVIK_NOTICE(NOTICE_HINDER_CREATE_ITEM, Ref<Shape>);
TOVIK_NOTICE(NOTICE_TOVIK_BOMB_DUDUR);
TOVIK_NOTICE(NOTICE_PROP_USE, PropType);
/// The item bit of the cube.
TOVIK_NOTICE(NOTICE_CUBE_BE_USE_SPECIAL, int);
/// The points won.
TOVIK_NOTICE_AS(NOTICE_ADD_SCORE, "notice_add_score", int);

}  // namespace Const::Event

// The prefix already says what they are.
using namespace Const::Event;

}  // namespace tovik
