#pragma once

#include <array>
#include <optional>
#include <vector>

#include "board/core/direction.h"
#include "board/core/slot.h"

namespace tovik {

class Level;
struct LevelGoal;

/// Which of the four rays from a cell are wanted, in the order left, up, right, down: 0 for none.
using RayFlags = std::array<int, 4>;
inline constexpr RayFlags kRaysSideways{1, 0, 1, 0}, kRaysUpAndDown{0, 1, 0, 1}, kRaysAll{1, 1, 1, 1};

/// An open goal that the mascot's bomb or a paper plane may aim for.
struct GoalData {
  int type = 0, priority = 0, weight = 0;
};

/// The board of the running level, and the questions that the rules ask of it. Lists are in cell order (column by
/// column from the left, each from the bottom) unless a function says otherwise.
class LevelManager {
 public:
  /// Index = row + column × `gridHeight`. Empty outside a level.
  static inline Slots slots;
  static inline int gridWidth = Const::CLOUMN, gridHeight = Const::ROW;
  /// The player has skipped the end of the win; hits are refused from now on. A question of the turn's phase.
  static bool IsFinish();
  /// The offer to skip the bonus after the win has been made, or the win is recorded: a rest of the board ends the
  /// bonus, and generators give nothing more. A question of the turn's phase.
  static bool IsWin();
  /// The level's tutorial is running.
  static inline bool isGuide = false;

  static void Init(Slots cells);
  /// Forgets the board when its scene ends.
  static void Clear();
  static Level& CurrentLevel();
  static int MovesLeft();
  /// Every goal is met or will be by the pieces in flight, or the level grants no moves at all.
  static bool IsGameFinsh();
  /// Calls `action` after `seconds` unless this board has gone by then. It must capture values only.
  static Timer After(float seconds, Action action);

  // Hits (level_manager.cpp).
  /// The one door for every hit; credits the item's score if it was used. False when the cell is empty.
  static bool TryUseShape(Ref<Slot> slot, const Hit& hit);
  /// The side blow of a cleared group: a neighbour takes one for each cell of the group that it touches.
  static void BreakAround(const Slots& group);
  /// The same for one cell.
  static void BreakAround(Ref<Slot> groupSlot);
  static void AddScore(int points);

  // Groups (groups.cpp).
  /// Finds the groups and sets their hints, unless `isDo` is false. True when no group of cubes could be tapped.
  static bool UpdateGroups(bool isDo = true);
  /// Sets the hints of the groups that the last search found. True when none of them is of cubes that could be tapped.
  static bool UpdateSlotGroupType();
  /// As of the last search; empty for a cell that was in none.
  static Slots GetGroupBySlot(Ref<Slot> slot);
  /// The groups of the last search, each of two cells or more, in the order found.
  static const std::vector<Slots>& Groups() { return groups; }
  /// Forgets the groups and takes all hints away.
  static void ClearGroup();

  // The shuffle (shuffle.cpp).
  /// A cube that a shuffle may move: its item, the cell it stands in before, and its colour number.
  struct ShuffleItem {
    Ref<Shape> shape;
    Ref<Slot> slot;
    int groupIdx = 0;
  };
  /// With `isDo`, rearranges the free cubes among their cells so that two of a colour touch, blocking input for a
  /// while. When no colour has two cubes, it only turns one cube into another's colour, for the next request.
  static void ShuffleAllCubes(bool isDo);
  /// Asked after falls and props. It never shuffles: the shuffle comes from the scene's own check and from the dice.
  static void ShuffleCubes();
  static bool IsInShuffle() { return static_cast<bool>(_isInShuffle); }
  /// In place, from the end. (Its name takes no leading underscore: one before a capital is the compiler's.)
  template <class List>
  static void RandomShuffleList(List& list) {
    for (int k = static_cast<int>(std::size(list)) - 1; k >= 0; --k) std::swap(list[k], list[Random().Int(k + 1)]);
  }

  // Neighbourhoods (neighbourhoods.cpp). Nothing outside the grid is ever given.
  static Ref<Slot> GetSlot(int column, int row);
  static Ref<Slot> GetSlotWithDirection(Ref<Slot> slot, Direction direction);
  /// Left, up, right, down.
  static Slots GetNeighborSlots(Ref<Slot> slot);
  /// A square with its centre, without holes, that reaches `topRightExpand` further right and up. With `isLock`, the
  /// cells that no booster holds yet are claimed for `slot`.
  static Slots GetAroundSlots(Ref<Slot> slot, int radius, bool isLock = false, int topRightExpand = 0);
  /// The cells within `radius` steps, without holes; `isLock` as above.
  static Slots GetDiamondAroundSlots(Ref<Slot> slot, int radius, bool isLock = false);
  /// Four rays outwards (left, up, right, down) of `radio` cells, or as far as the board goes, holes included. A ray
  /// whose flag in `dir` is 0 is empty.
  static std::vector<Slots> GetSlotInTree(Ref<Slot> slot, const RayFlags& dir, std::optional<int> radio = {});
  /// The same; what uses the cells does not matter.
  static std::vector<Slots> GetSlotsInTree(Ref<Slot> slot, const RayFlags& dir, std::optional<int> radio = {},
                                           const void* usebBy = nullptr);
  /// The whole row, or the cells to the `Left` or `Right`, which do not include `slot`.
  static Slots GetRowSlots(Ref<Slot> slot, Direction side = Direction::None);
  /// The whole column, or its `Top` or `Down` part, which do include `slot`.
  static Slots GetColSlots(Ref<Slot> slot, Direction side = Direction::None);
  /// The other cells of the 2 by 2 block whose lower left cell has that index: above, to the right, and above that.
  static Slots GetCornerSlots(int idx);

  // Picks (picks.cpp). The three random picks skip chosen cells, set `Slot::isChoose`, and may find none.
  /// An uncovered cube; `isFirstNormal` prefers those without a hint, else those with one.
  static Ref<Slot> GetRandomNormalCubeInMap(bool isFirstNormal = true);
  /// An empty cell, or a cube other than the one in `currentTouchSlot`.
  static Ref<Slot> GetRandomBalloonPosInMap();
  static Ref<Slot> GetRandomNoBubblePosInMap();
  static bool CanAddBubble(Ref<Slot> slot);
  /// A jelly's cell and a neighbour that it can grow into.
  static std::optional<std::pair<Ref<Slot>, Ref<Slot>>> GetJellySpreadSlot();
  /// The cells whose item makes that goal, or whose lock is one.
  static Slots GetSlotsByGoalType(int goalType);
  /// The first item or lock of that goal.
  static Ref<Shape> GetShapeByGoalType(int goalType);
  /// Null when the level has no such goal.
  static const LevelGoal* GetGoalByType(int goalType);
  /// The boosters.
  static std::vector<Ref<Shape>> GetAllItemsInMap();
  /// Where a throw helps most; `goalDatas` is in falling priority. Without a goal to aim at it is a random cube, which
  /// is then chosen. It may be none, or an empty cell. The goals found to have no cell to aim at leave `goalDatas`.
  static Ref<Slot> GetTovikSkillSlot(std::vector<GoalData>& goalDatas);
  /// The same.
  static Ref<Slot> GetTovikSlot(std::vector<GoalData>& goalDatas);

  /// The cell of the last accepted tap.
  static inline Ref<Slot> currentTouchSlot;
  /// The cells that the last side blow reached, once for each cell of the group beside them.
  static inline Slots lockedSlots;

 private:
  /// Empties the groups, so that the next search walks the board afresh.
  static void ForgetGroups();

  static inline std::vector<Slots> groups;
  /// While the cubes glide: taps wait, since one would strand a gliding cube.
  static inline MoveHold _isInShuffle;
  /// The last search found no group of cubes that could be tapped.
  static inline bool _canShuffle = false;
};

}  // namespace tovik
