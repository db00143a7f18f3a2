#pragma once

#include "rules/goals/collect_animation.h"

namespace tovik {

/// A duck takes off at once, and swells on the way.
class DuckCollectStrategy final : public CollectAnimation {
 public:
  void StartAnimation() override;
};

/// What is thrown up out of an item with a spin, and hangs for a moment before it flies.
class TossedCollectStrategy : public CollectAnimation {
 protected:
  struct Toss {
    float bendDivisor, leastBend, controlHeight, controlDropPerRow, curveTimeMul;
    float appearHeight, greatestTilt, spin, spinTime;
    float liftHeight, liftTime, fullScale, growTime;
    float curveAt, delayPerColumn;
  };

  void Throw(const Toss& toss);
};

class BirdCollectStrategy final : public TossedCollectStrategy {
 public:
  void StartAnimation() override;
};

class CarrotCollectStrategy final : public TossedCollectStrategy {
 public:
  void StartAnimation() override;
};

/// A penguin hops out of its ice first.
class PenguinCollectStrategy final : public CollectAnimation {
 public:
  void StartAnimation() override;
};

/// A saucer rises, and draws a trail that outlasts it.
class UfoCollectStrategy final : public CollectAnimation {
 public:
  void StartAnimation() override;
  void MoveCompleted() override;

 private:
  /// Its trail, which outlives it by a second.
  Ref<Node> end_trail;
};

}  // namespace tovik
