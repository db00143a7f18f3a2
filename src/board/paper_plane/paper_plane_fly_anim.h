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

  Ref<Slot> target;
  Curve curveX, curveY;
  float timer = 0;
  Tween turning;
  /// The level is not lost while the plane is on its way: its strike may meet the last goal.
  MoveHold loss;
};

}  // namespace tovik
