#pragma once

#include <vector>

#include "engine/input/pointer_target.h"

namespace tovik {

/// Turns the pointer's moves into the events of `PressTarget` and `DragTarget`. Internal to `Input`.
class PointerDispatch {
 public:
  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up(Vec2 point);
  static void Wheel(Vec2 point, Vec2 notches);
  /// What the last press landed on, as the hit test found it when the press began.
  Ref<Node> PressHit() const { return event.hit; }

 private:
  void BeginDrag();
  void EndPress();

  PointerEvent event;
  Ref<Node> pressed;
  /// Those who were told of the beginning, and so are owed the end.
  std::vector<Ref<Component>> pressTargets, dragTargets;
  bool leftThreshold = false;
};

}  // namespace tovik
