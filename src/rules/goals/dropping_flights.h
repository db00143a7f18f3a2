#pragma once

#include "board/core/collect_item.h"
#include "rules/goals/collect_animation.h"

namespace tovik {

/// The flight of cubes and of every item without one of its own: it drops out of the board and swings up to the goal.
class SolidColorCollectStrategy : public CollectAnimation {
 protected:
  void StartAnimation() override { DropAndSwing(tween::Sequence()); }
  /// Adds the drop, and the swing from its end, to whatever `sequence` holds already.
  void DropAndSwing(const Tween& sequence);
  /// The drop alone. Returns its seconds.
  float Drop(const Tween& sequence, const Curve& swing);
  Vec2 DropPoint() const;
};

/// The ring first grows out of its box.
class RingBoxCollectStrategy final : public SolidColorCollectStrategy {
  void StartAnimation() override;
};

/// A copy of a cube on its way to the mascot's meter.
class MascotCollectStrategy final : public SolidColorCollectStrategy {
 public:
  bool IsForGoal() const override { return false; }

 private:
  void StartAnimation() override;
  void MoveCompleted() override;
};

/// A cube on its way to a blaster or a firecracker.
class CollectorFeedStrategy : public SolidColorCollectStrategy {
 public:
  bool IsForGoal() const override { return false; }
  void SetCollector(Ref<CollectItem> collector);

 private:
  void StartAnimation() override;
  void MoveCompleted() override;
  Vec2 CurveStart() const override { return curveStart; }

  ShapeLease item;
  Vec2 collectPos, curveStart;
};

/// To a blaster.
class ChampagneCollectStrategy final : public CollectorFeedStrategy {};
/// To a firecracker.
class WallCollectStrategy final : public CollectorFeedStrategy {};

}  // namespace tovik
