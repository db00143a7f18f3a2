#pragma once

#include <array>
#include <memory>
#include <vector>

#include "board/core/slot.h"
#include "engine/animation/animator.h"

namespace tovik {
class Level;
}

/// Components of an earlier goal display. No scene carries them; the live ones are in rules/goals.
namespace tovik::Script::GamePlay::Animations {

class CollectAnimation;

/// How one kind of goal piece flies.
class ICollectStrategy {
 public:
  virtual ~ICollectStrategy() = default;
  virtual void StartAnimation(Ref<CollectAnimation> animation) = 0;
  virtual void MoveCompleted(Ref<CollectAnimation> animation) = 0;
};

/// A cube drops below its cell, then curves to the goal.
class SolidColorCollectStrategy final : public ICollectStrategy {
 public:
  /// Seconds of the curve for each unit of its length.
  static constexpr float SPEED_EFFECT = 0.045f;

  void StartAnimation(Ref<CollectAnimation> animation) override;
  void MoveCompleted(Ref<CollectAnimation> animation) override;
};

/// Where the cubes of one batch stand.
struct CollectData {
  CollectData() = default;
  /// Over the cells of the batch's animations.
  CollectData(const std::vector<Ref<CollectAnimation>>& batch, Vec3 target);
  /// The lowest row of the batch in that column; 10 for a column that it does not reach.
  int MinYForX(int column) const;

  std::array<int, Const::CLOUMN> _minYForXs{10, 10, 10, 10, 10, 10, 10, 10, 10};
  Ref<Slot> _mostLeft, _mostRight;
  int MaxX = -1000, MaxY = -1000, MinX = 1000, MinY = 1000;
  bool IsSet = false;
  /// The target is no farther from the leftmost cube than from the rightmost.
  bool StartFromLeft = false;
};

/// A cube's flight to its goal: a drop, then a curve.
class CollectAnimation final : public Component {
 public:
  /// Only the first call before a `DoRecycle` takes the goal, the cell and the target; the sprite is not used.
  CollectAnimation& Prepare(const Level* level, int goalType, Ref<SpriteRenderer> sprite, Ref<Slot> cell);
  void UpdateSortingOrder(int sortingOrder);
  /// Staggers the flight by its cell's place in the batch.
  void InsertDelays(const CollectData& data, Ref<Slot> cell);
  /// Waits a frame; the strategy moves the piece.
  void StartAnimation();
  /// The drop is over: the curve to the goal.
  void DownAnimationEnded();
  void DoRecycle();
  void MoveCompleted() {}
  void UpdateSortingAfterDownAnimation() {}

  Ref<SpriteRenderer> CollectSpriteRenderer;
  Ref<Animator> CollectAnimator;
  Ref<Slot> ReferencedSlot;
  const Level* CurrentLevel = nullptr;
  float CurveDuration = 0;
  int GoalType = 0;
  Vec3 MiddlePoint;
  /// The goal's place in the bar, 0 to 3.
  int TopPanelGoalId = 0;
  Vec3 TargetPosition;
  float XDelay = 0, YDelay = 0;

  static inline std::shared_ptr<ICollectStrategy> duck, carrot, solidColor, defaultStrategy, penguin, bird, ufo;

  float GoalImageScale = 1;
  Ref<Node> AnimationTransform;
  std::vector<Ref<SpriteRenderer>> SpriteRenderers;

 private:
  void OnCreate() override { Init(); }
  void Init();
  Routine WaitAFrame();

  int _orderNo = 0;
  bool _isPrepared = false, _startFromLeft = true;
};

/// Gathers the flights of one frame by goal, and gives them their delays at its end.
class CollectManager final : public Component {
 public:
  static inline Ref<CollectManager> Instance;
  static void ResetSelf() { Instance = nullptr; }

  void Register(Ref<CollectAnimation> animation);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLateUpdate() override;

  /// One list for each place of the goal bar.
  std::array<std::vector<Ref<CollectAnimation>>, 4> _collects;
  bool _dirty = false;
};

}  // namespace tovik::Script::GamePlay::Animations
