#pragma once

#include "board/core/slot.h"

namespace tovik {

/// A paper plane in the air. It lands and strikes whatever becomes of its box.
class PaperPlaneFlyAnim final : public Component {
 public:
  static constexpr float kSeconds = 1.2f;

  /// Sets off from where it is, swinging up and to the left first.
  void Init(Ref<Slot> cell);

 private:
  void OnUpdate() override;
  void Land();

  Curve curveX, curveY;
  /// The cell that it strikes, and its place in the world.
  Ref<Slot> targetSlot;
  Vec3 target;
  /// Where it set off.
  Vec3 side;
  /// Towards the target, as last aimed.
  Vec2 direction;
  /// Seconds since it set off.
  float timer = 0;
  /// Where the curves last put it.
  float x = 0, y = 0;
  /// In the air.
  bool isShot = false;
  Tween turning;
  /// The level is not lost while the plane is on its way: its strike may meet the last goal.
  MoveHold loss;
};

}  // namespace tovik
