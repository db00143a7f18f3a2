#pragma once

#include <map>
#include <string_view>

#include "board/core/slot.h"

namespace tovik {

/// A granted booster that appears over the board, flies to a cube and takes its place. It sits on the pooled effect
/// "adProp", which it gives back when it has landed.
class AdPropCtrl final : public Component {
 public:
  /// `propID` is a booster's bit, and `slt` a chosen cell, whose mark it clears.
  void Init(int propID, Ref<Slot> slt);
  /// Winds up away from `end`, then flies there along a curve.
  void MoveToTarget(Vec3 end);

 private:
  void Bind(Binder& bind) override { bind("image", image); }
  void MoveComplete();

  inline static const std::map<int, std::string_view> imageNames{
      {Const::ITEM_ROCKET, "UI_Rocket"}, {Const::ITEM_BOMB, "UI_Bomb"}, {Const::ITEM_DISCO, "UI_Disco"}};

  int _bit = 0;
  /// Of the flight along the curve.
  float duration = 0.3f;
  Ref<SpriteRenderer> image;
  Ref<Slot> slt;
};

}  // namespace tovik
