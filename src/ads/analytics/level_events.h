/*
 * Declares the events that play inside a level can report: taps, boosters, wins, losses, offers of
 * more moves and difficulty figures. An event is a compile-time constant whose template arguments
 * are a numeric id, a text naming the values a call passes and, for some, a further text that lays
 * the values out in another order, under other names or with extra fields. The id is what tells
 * two events with the same list apart. Changing the first text changes what callers must pass;
 * changing the second changes only the layout.
 */
#pragma once

#include "ads/analytics/bi_event.h"

namespace tovik {

/// The analytics events of play inside a level, called through `BIClientLog`.
struct LevelBIEvents {
  // Taps, boosters and the mascot skill.
  static constexpr BIEvent<202492001, "slotX slotY shapeBit leftMoves goal* score from_name level_version",
                           "slotX slotY shapeBit leftMoves score from_name level_version goal*">
      LEVEL_SLOT_CLICK{};
  // The third value of the call, goal*, becomes the last of the layout, behind score. A new value
  // needs a place in both texts to be passed and to appear.
  static constexpr BIEvent<202492002, "boosterType leftMoves goal* score", "boosterType leftMoves score goal*">
      LEVEL_BOOSTER_BTN_CLICK{};
  // The slot's position and shapeBit come between the booster type and the moves left, in the call
  // and in the layout alike.
  static constexpr BIEvent<202492003, "boosterType slotX slotY shapeBit leftMoves goal* score",
                           "boosterType slotX slotY shapeBit leftMoves score goal*">
      LEVEL_BOOSTER_USE_SLOT_CLICK{};
  static constexpr BIEvent<202492004, "boosterType"> LEVEL_BOOSTER_BTN_CANCEL{};
  // No separate layout is given, as the starred value already stands last in the call.
  static constexpr BIEvent<202492015, "crownLevel booster*"> LEVEL_BOOSTER_INFO{};
  static constexpr BIEvent<202492018, "slotX slotY shapeBit leftMoves goal*"> HALL_LEVEL_GENERATE_BOOSTER{};
  // Here type is passed last but laid out ahead of goal*, so the call order can't be read off the
  // layout.
  static constexpr BIEvent<202492019, "slotX slotY shapeBit leftMoves goal* type",
                           "slotX slotY shapeBit leftMoves type goal*">
      HALL_LEVEL_TRIGGER_BOOSTER{};
  // The call begins with slots and shapeStates, whereas the layout ends with them, behind
  // boostersOwned*. Elsewhere in this struct the starred value closes the layout.
  static constexpr BIEvent<202492020,
                           "slots shapeStates leftMoves boostersOwned* from_name level_version stepLeft levelScore",
                           "leftMoves from_name level_version stepLeft levelScore boostersOwned* slots shapeStates">
      HALL_LEVEL_STATUS{};
  static constexpr BIEvent<202492024> LEVEL_AUTO_SHUFFLE{};
  static constexpr BIEvent<202492027, "slotX slotY leftMoves goal*"> TOVIK_SKILL_DUDUR_BEFORE{};
  static constexpr BIEvent<202492028, "slotX slotY leftMoves goal*"> TOVIK_SKILL_DUDUR_LATER{};
  static constexpr BIEvent<202492031, "stepSet stepLeft shapeName"> TOVIK_SKILL_DUDUR_SLOT{};
  // The first two values swap places: a call gives type and then leftMoves, the layout leftMoves
  // and then type.
  static constexpr BIEvent<202492044, "type leftMoves goal* from_name level_version",
                           "leftMoves type from_name level_version goal*">
      LEVEL_REALLY_MOVE{};

  // Winning, losing and running out of moves.
  static constexpr BIEvent<
      202492005, "leftMoves score heart infiniteStrengthEndTime first_try crownLevel status from_name level_version",
      "leftMoves score coin=@coins heart infiniteStrengthEndTime max_heart=@maxLives first_try crownLevel status "
      "from_name level_version">
      LEVEL_PASS_LEVEL{};
  // A call passes eight values and the layout has nine fields: coin is bound to @coins, which is
  // no argument, so callers don't supply it.
  static constexpr BIEvent<202492006, "goal* score nomoves_times from_name keyCount levelScore level_version stepLeft",
                           "score coin=@coins nomoves_times from_name keyCount levelScore level_version stepLeft goal*">
      LEVEL_FAILED_LEVEL{};
  static constexpr BIEvent<202492007, "score"> LEVEL_FINISH_WINDOW_SHOW{};
  static constexpr BIEvent<202492008, "goal* crownLevel cost from hasBundle", "crownLevel cost from hasBundle goal*">
      LEVEL_OUT_OF_MOVES_WINDOW_SHOW{};
  static constexpr BIEvent<202492009, "goal* cost", "cost goal*"> LEVEL_OUT_OF_MOVES_WINDOW_CLOSE{};
  // The show, close and continue events of this window share one list, so the same arguments fit
  // all three.
  static constexpr BIEvent<202492010, "goal* crownLevel cost", "crownLevel cost goal*"> LEVEL_LOSE_CROWN_WINDOW_SHOW{};
  static constexpr BIEvent<202492011, "goal* crownLevel cost", "crownLevel cost goal*"> LEVEL_LOSE_CROWN_WINDOW_CLOSE{};
  static constexpr BIEvent<202492012, "goal* crownLevel cost", "crownLevel cost goal*">
      LEVEL_LOSE_CROWN_WINDOW_CONTINUE{};
  static constexpr BIEvent<202492013, "goal* cost", "cost goal*"> LEVEL_OUT_OF_MOVES_WINDOW_CONTINUE{};
  static constexpr BIEvent<202492014, "leftMoves"> LEVEL_TAP_TO_SKIP{};
  static constexpr BIEvent<202492016, "btnName"> LEVEL_OUTOFMOVES_RETRY_SUCCESS{};
  // Callers must still pass leftMoves first, although the layout holds just scene and goal*.
  static constexpr BIEvent<202492017, "leftMoves goal* scene", "scene goal*"> HALL_QUIT_BTN_CLICK{};
  static constexpr BIEvent<202492021, "goal* cost from_name level_version", "cost from_name level_version goal*">
      LEVEL_BUY_STEPS_SUCCESS{};
  static constexpr BIEvent<202492022, "goal* cost remainCoin boosterType", "cost remainCoin boosterType goal*">
      LEVEL_BUY_BOOSTER_INLEVEL_SUCCESS{};
  // Matches the purchase inside a level without its leading goal*.
  static constexpr BIEvent<202492023, "cost remainCoin boosterType"> LEVEL_BUY_BOOSTER_OUTLEVEL_SUCCESS{};
  static constexpr BIEvent<202492029> SIDELEVEL_SUCCESS_WINDOW_SHOW{};
  static constexpr BIEvent<202492030> SIDELEVEL_FAIL_WINDOW_SHOW{};
  // Three values are laid out under numbered names. With nomovesTimes 2, coinBuyMoves 1 and
  // luckyBuyMoves 0, the fields are param_0=2, param_1=1 and param_2=0. Reordering the arguments
  // means keeping these pairs intact, and max_heart is bound to @maxLives instead of an argument.
  static constexpr BIEvent<202492032,
                           "goal* heart infiniteStrengthEndTime from_name keyCount nomovesTimes coinBuyMoves "
                           "luckyBuyMoves levelScore level_version stepLeft",
                           "heart infiniteStrengthEndTime max_heart=@maxLives from_name keyCount param_0=nomovesTimes "
                           "param_1=coinBuyMoves param_2=luckyBuyMoves levelScore level_version stepLeft goal*">
      LEVEL_GAME_FAIL{};
  static constexpr BIEvent<202492033, "btnName"> LEVEL_OUTOFMOVES_SALE_CLICK{};
  static constexpr BIEvent<202492034, "result request_sn"> LEVEL_OUTOFMOVES_SALE_REQUEST{};

  // Difficulty.
  static constexpr BIEvent<202492025,
                           "userLayer abilityGroup diffScore dayScore levelScore recurScore daySwitch abilityStatus "
                           "passLevelStatus levelVersion dayVersion from_name totalScore difflevel level_version">
      LEVEL_ENTER_GAME_DIFF{};
  // The call names eight values and the layout six: lastMoveCount and lastGoalCount are passed but
  // not laid out.
  static constexpr BIEvent<202492026,
                           "ABgroup userLayer onceScore diffScore lastMoveCount lastGoalCount boosterCount isWin",
                           "ABgroup userLayer onceScore diffScore boosterCount isWin">
      LEVEL_EXIT_GAME_DIFF{};
};

}  // namespace tovik
