#pragma once

#include "board/core/collect_item.h"
#include "rules/goals/collect_animation.h"

namespace tovik {

/// The flight of cubes and of every item without one of its own: it drops out of the board and swings up to the goal.
/// A copy of a cube on its way to the mascot's meter flies so too.
class SolidColorCollectStrategy : public CollectAnimation {
 public:
  void StartAnimation() override;
  void MoveCompleted() override;

 protected:
  /// Adds the drop, and the swing from its end, to whatever `sequence` holds already.
  void DropAndSwing(const Tween& sequence);
  /// The drop alone, after which the curve begins. Returns its seconds.
  float Drop(const Tween& sequence);
  Vec2 DropPoint() const;
};

/// The ring first grows out of its box.
class RingBoxCollectStrategy final : public SolidColorCollectStrategy {
 public:
  void StartAnimation() override;
};

/// A cube on its way to a blaster or a firecracker.
class CollectorFeedStrategy : public SolidColorCollectStrategy {
 public:
  bool IsForGoal() const override { return false; }
  /// Takes the item that it feeds, and its colour, from 0 for yellow.
  void SetCollector(Ref<CollectItem> collector, int matchType);
  /// Its curve keeps where the picture is as it begins, the end of the drop, as its first point.
  void StartMoveToTarget(float duration, Vec2 control, Vec2 target) override;
  /// The collector that it feeds, while it flies.
  Ref<CollectItem> Collector() const;
  void StartAnimation() override;
  void MoveCompleted() override;

 protected:
  Vec2 CurveStart() const override { return curveStart; }
  HoldKind Holds() const override { return HoldKind::Feed; }

 private:
  ShapeLease _item;
  int _matchType = 0;
  Vec2 collectPos, curveStart;
};

/// To a blaster.
class ChampagneCollectStrategy final : public CollectorFeedStrategy {};
/// To a firecracker.
class WallCollectStrategy final : public CollectorFeedStrategy {};

}  // namespace tovik
