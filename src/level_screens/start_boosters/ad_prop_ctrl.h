#pragma once

#include "board/core/slot.h"

namespace tovik {

/// A granted booster that appears over the board, flies to a cube and takes its place. It sits on the pooled effect
/// "adProp", which it gives back when it has landed.
class AdPropCtrl final : public Component {
 public:
  /// `propId` is a booster's bit, and `target` a chosen cell, whose mark it clears.
  void Init(int propId, Ref<Slot> target);

 private:
  void Bind(Binder& bind) override { bind("image", image); }
  void MoveComplete(int propId, Ref<Slot> target);

  Ref<SpriteRenderer> image;
};

}  // namespace tovik
