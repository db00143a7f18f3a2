#pragma once

#include "board/core/slot.h"

namespace tovik {

/// The glide of a shuffled cube to its new cell. The shuffle has already put the cube there, at its old position; this
/// sits on the cube's node for the length of the glide.
class ShuffleAnimation final : public Component {
 public:
  /// Starts the glide of `shape`, whose node this is on, to `targetSlot`.
  void ShuffleWith(Ref<Slot> targetSlot, Ref<Shape> shape);
  /// The glide is over: the component leaves the node.
  void AnimationCompleted();

 private:
  Ref<Slot> _targetSlot;
  Ref<Shape> _shape;
  /// The cube is on its way.
  bool _increaseRequested = false;
};

}  // namespace tovik
