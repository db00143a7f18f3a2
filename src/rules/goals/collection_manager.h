#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "rules/board/late_order.h"

namespace tovik {

class CollectAnimation;
class CollectItem;
class GoalItem;
class GoalRow;
class Shape;
struct LevelGoal;

/// The goals of the running level. Every removed item is handed to it and counts towards a goal, feeds a collector or
/// is dropped. A count falls when the item's piece lands, and "NOTICE_GOAL_COMPLETE" is sent once, when the last has.
/// Goal types are the numbers of `Const::GOAL_TYPE`.
class CollectionManager final : public Component {
 public:
  /// None outside a level.
  static Ref<CollectionManager> Instance() { return instance; }

  /// Set by every goal hit; the scene clears it after each move.
  static inline bool HasCollect = false;

  /// Jelly and bubbles removed since the window for extra moves last reset them.
  static inline int eliminateJellyCount = 0, eliminateBubbleCount = 0;

  /// Starts a game with these goals, shown in `row`.
  void Init(const std::vector<LevelGoal>& levelGoals, Ref<GoalRow> row);

  /// Credits an item that still knows its cell: at once, or with `needAnim` when its piece has landed. All pieces of
  /// one frame fly, even past the count.
  void Collect(Ref<Shape> shape, bool needAnim);
  /// One more to collect, unless the level has no such goal or it is ticked already.
  void IncreaseGoal(int goalType);
  /// A flight to a goal has landed.
  void MoveCompleted(const CollectAnimation& flight);
  /// One piece of that goal has arrived, by flight or at once: the count falls unless the goal is ticked already, and
  /// one piece fewer is taken to be in the air.
  void OnGoalHit(int goalType);
  /// A flight to that goal has set off.
  void IncreaseActiveCollectAnimationtCount(int goalType);
  /// The level has been left, though its scene is still drawn: the flights in the air vanish, and no item counts or
  /// sets off any more until the next `Init`.
  void StopFlights();

  /// A flight of the kind that suits the item, taken from its pool and set up for it.
  CollectAnimation& GetCollectAnimation(Shape& shape);
  /// The first free flight of the pool of that kind; none when all are flying or the pool is still empty.
  CollectAnimation* GetFreeCollectAnimation(std::string_view poolKey);
  /// The cubes on their way to the collector.
  int FeedsOnTheWay(const CollectItem& collector) const;
  /// The pieces on their way to the mascot's meter.
  int FlightsToTheMeter() const;

  bool HasGoal(int goalType) const { return Find(goalType) != nullptr; }
  /// What is left of it; 0 for a type that is not a goal.
  int GetGoalCount(int goalType) const;
  int GetActiveCollectAnimationsCount(int goalType) const;
  /// In the world; the origin for a type that is not a goal.
  Vec3 GetTargetPosition(int goalType) const;
  /// The goal needs more than the pieces in flight.
  bool PreCheckDecreaseGoal(int goalType);

  /// Every goal will be met when the pieces in flight have landed.
  bool CheckSuccess() const;
  /// No piece is flying to a goal, or about to leave for one.
  bool CheckAniIsFinish() const;
  /// Nothing is left of any goal.
  bool CheckGoalIsFull() const;
  bool IsComplete() const { return CheckGoalIsFull(); }
  /// Nothing that makes bubbles is left to collect.
  bool CheckCreateBubbleItemFinish() const;
  /// "NOTICE_GOAL_COMPLETE" has been sent.
  bool GetCollectComplete() const { return _collectComplete; }

  /// What is left, by goal type.
  std::map<int, int> GetRemainGoal() const;
  int GetRemainGoalCount() const;
  /// A figure for the work that is left, such as "7.0"; for the analytics.
  std::string GetRemainGoalScore() const;

 private:
  struct Goal {
    int type = 0;
    /// It holds the count.
    Ref<GoalItem> item;
  };
  using Pool = std::vector<std::unique_ptr<CollectAnimation>>;
  /// The flights that leave together: those to each place of the goal row, and those to the mascot's meter.
  static constexpr int kCollectorBatch = 1, kMascotBatch = 4;

  void OnCreate() override { instance = this; }
  void OnDestroy() override;
  void OnLateUpdate() override;
  int LateOrder() const override { return LevelLateOrder::kFlights; }

  const Goal* Find(int goalType) const;
  Goal* Find(int goalType) { return const_cast<Goal*>(std::as_const(*this).Find(goalType)); }
  void CheckAndPlayTovikSkillCollect(Ref<Shape> shape, int goalType);
  void QueueGoalFlight(Ref<Shape> shape, int goalType);
  void FeedCollector(Ref<Shape> cube, int goalType);
  /// A free flight of that kind from its pool, or a new one added to it; set up for the item, and busy.
  template <class Kind>
  Kind& TakeFlight(std::string_view poolKey, Shape& shape);
  /// Every flight of the pools that is flying.
  template <class Visit>
  void ForEachBusy(Visit visit) const;
  void OnGoalHit(Goal& goal);

  static inline Ref<CollectionManager> instance;

  /// The goals of the level in their order, each with the place in the goal row that holds its count.
  std::vector<Goal> _goalItems;
  /// Flights that started and have not landed, by goal type; a goal that none has started has none.
  std::map<int, int> _collectAnimationFlags;
  /// The flights of this frame, by where they go, until the end-of-frame pass starts them.
  std::array<std::vector<CollectAnimation*>, kMascotBatch + 1> _collects;
  /// Every flight ever made, by kind. A flight is set up anew when it is taken again.
  std::map<std::string, Pool, std::less<>> _collectAnimationPool;
  bool _dirty = false;
  bool _collectComplete = false;
  /// A goal of the level is an item that makes bubbles.
  bool _hasCreateBubbleItem = false;
  /// The goal row of the level scene, whose places show the goals.
  Ref<GoalRow> goalRoot;
  bool stopped = false;
};

}  // namespace tovik
