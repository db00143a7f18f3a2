#pragma once

namespace tovik {

class Component;

/// The per-frame calls of running components, in the order in which they began to run. Internal to the scene.
class ComponentPasses {
 public:
  static void Enter(Component& component);

  static void RunFirstFrames();
  static void RunUpdates();
  static void RunLateUpdates();
};

}  // namespace tovik
