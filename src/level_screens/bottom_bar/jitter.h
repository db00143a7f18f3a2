#pragma once

#include <map>
#include <vector>

#include "engine/engine.h"

namespace tovik {

/// Shakes parts of the screen. However the shakes overlap, every node ends where it rested before the first.
class Jitter final : public Component {
 public:
  enum class Direction { X = 1, Y, XY };
  struct Style {
    float duration = 0;
    /// In design units.
    float min = 0, max = 0;
    Direction direction = Direction::XY;
  };

  /// A call during a shake adds its nodes and takes over, but the time already shaken still counts.
  void DoShake(const std::vector<Ref<Node>>& nodes, const Style& newStyle);

 private:
  void OnUpdate() override;
  Vec3 Offset(const Node& target);
  void Settle();

  std::map<Ref<Node>, Vec3> restPositions;
  Style style;
  float nowTime = 0;
  bool isShake = false;
  Tween settling;
  /// Its own, because the board's place has a say in the game's timing.
  Rng random;
};

}  // namespace tovik
