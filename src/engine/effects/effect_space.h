#pragma once

#include <deque>

#include "engine/scene/node.h"

namespace tovik {

/// From design units to the world for an effect on `node`, whether that is among world sprites or among widgets.
Affine EffectSpace(const Node& node);
/// The length of a design unit in that space. It takes the longer axis, so that flattening a node hides no trail.
float UnitOf(const Affine& space);

/// Where a node has lately been in the world.
class MotionHistory {
 public:
  struct Sample {
    double time = 0;
    Vec2 point;
  };

  /// Adds the present place, and forgets what is older than `seconds`.
  void Record(const Node& node, float seconds);
  void Clear() { samples.clear(); }
  /// Oldest first.
  const std::deque<Sample>& Samples() const { return samples; }
  /// The place at that game time, or the nearest one known. There must be a sample.
  Vec2 At(double time) const;

 private:
  std::deque<Sample> samples;
};

}  // namespace tovik
