#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "rules/constants/const.h"
#include "rules/level/border_layout.h"
#include "rules/level/level_document.h"
#include "rules/level/level_goal.h"

namespace tovik {

/// What a cell of the document puts on the board.
struct CellData {
  int bit = 0;
  /// Only of walls and blasters.
  CellProperties properties;
};

/// The level being played: its board, goals and frame, and the source of everything that drops in. `Reload` makes it
/// new for each game. Until `Load` it is an empty placeholder.
class Level {
 public:
  Level() = default;
  explicit Level(int levelIndex) : _levelIndex(levelIndex) {}

  /// Throws, with the reason, when the document is refused; the object is then of no use.
  void Load(const Json& json);
  void Reload();

  int GetLevelIndex() const { return _levelIndex; }
  int GetWidth() const { return document.width; }
  int GetHeight() const { return document.boardHeight; }
  int GetMoveCount() const { return document.moveCount; }
  /// The score of star 0, 1 or 2; 0 for any other.
  float GetStar(int starIndex) const;
  std::string Name() const { return data.GetString("Name"); }
  /// "null" when the document names none.
  std::string Version() const;
  const LevelDocument& Document() const { return document; }
  /// In the order in which they are shown.
  const std::vector<LevelGoal>& GetGoalList() const { return goals; }
  /// The distinct item bits whose resources the level needs.
  const std::vector<int>& GetCacheItemIDSet() const { return cacheItemBitSet; }
  /// After how many moves the hint glimmer shows; -1 for never.
  int GlimmerMove() const { return document._glimmerMove; }
  const std::vector<std::vector<int>>& GlimmerList() const { return document.glimmerList; }
  /// The goal that a goal string means in this level.
  LevelGoal MakeGoal(std::string_view goalString, int count = 0) const { return {goalString, count, _ids}; }

  /// The start of a cell. Ask once for each: random cells are drawn and goal items counted.
  CellData GetCellBit(int column, int row);
  /// The item bit of the next item to enter a column.
  int CreateCellBit(int column);
  /// A refill's cell id among `ids`, the items of "group1" when their ratios are all 0. Without a running `DiffManager`
  /// there is no item. At a difficulty level above 0 the special phase favours a few of them.
  int GetRandomGroupId(const std::vector<int>& ids);
  /// The cell id that a random start cell draws from `group`: for "group1" and "group2" with a few favoured by the
  /// difficulty level, for any other by the items' ratios.
  int GetRandomStartGroupId(const LevelDocument::Group& group);
  /// The item bit of any item of the drop group "group1"; 0 without that group.
  int GetRandomItemType();
  /// The bit of any cube of that group; 0 when it has none.
  int GetRandomCubeType();
  /// The cell ids of the items of "group1".
  std::vector<int> GetFallCube() const;
  /// The colour index that follows `color` in the potions' cycle.
  int GetNextPothonColor(int color) const;
  /// How many balloons the generators may make; 0 for other goal types.
  int GetCollectGoalCount(int goalType) const;
  /// The "BarrelWeights" of the group that the cell draws from; empty if there are none.
  std::string GetBarrelWeights(int column, int row) const;

  int GetCurrentMoves() const { return currentMoves; }
  void SetCurrentMoves(int moves) { currentMoves = moves; }
  Const::LEVEL_STATE GetLevelState() const { return state; }
  void SetLevelState(Const::LEVEL_STATE value) { state = value; }
  bool GetPropState() const { return isPropState; }
  void SetPropState(bool value) { isPropState = value; }

  /// The document as it came, for the tutorial and the mascot's meter.
  Json data;
  /// In board order.
  std::vector<BorderStruct> borderFlags;

  /// The groups of the document that feed refills, in its order.
  std::vector<LevelDocument::Group> dropGroups;

  // The favoured colours of "group1" in refills, drawn anew when the difficulty's phase asks: their positions among
  // the items, the running sums of the items' weights, and the total.
  std::vector<int> randomIds;
  std::vector<float> idRatio;
  float sum = 0;
  // The same for random start cells, of "group1" and "group2". Drawn once a game.
  std::array<std::vector<int>, 2> sRandomIds;
  std::array<std::vector<float>, 2> sIdRatio;
  std::array<float, 2> sSum{};

 private:
  /// Whether a goal item that is drawn counts against the number that may still be made.
  enum class Draw { ForBoard, ForPreload };

  void Build();
  /// Empties the draws of favoured colours, refills' and start cells' alike.
  void _construct();
  /// Works out the frame around the cells that exist.
  void _buildBorder();
  void _buildGoalList();
  void BuildQueues();
  void BuildPreloadList();
  void SetProduceGoalCount();

  int Replaced(int id) const;
  int _cellId2Bit(int id, Draw draw = Draw::ForBoard);
  int _getRandomCellIdByGroupName(int groupNumber, Draw draw);
  int _randomPickitemInGroup(const LevelDocument::Group& group);
  const LevelDocument::Group* MainDropGroup() const;
  LevelGoal* GoalOf(const LevelDocument::Group& group);
  void CountAsMade(const LevelDocument::Group& group, int id);

  int _levelIndex = 0;
  LevelDocument document;
  /// The id replacement map of the player's A/B group.
  IdReplacements _ids;
  std::vector<LevelGoal> goals;
  std::vector<std::deque<int>> predefinedColumns;
  std::vector<int> cacheItemBitSet;
  int _balloonCount = 0;
  int currentMoves = 0;
  Const::LEVEL_STATE state = Const::LEVEL_STATE::NORMAL;
  bool isPropState = false;
};

}  // namespace tovik
