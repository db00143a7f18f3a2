#pragma once

#include <memory>

#include "board/boosters/combo_item.h"

namespace tovik {

/// Clears every cube of its colour. With a rocket or a bomb it turns them into copies of that first; with another disco
/// ball it clears the whole board.
class Disco final : public ComboItem {
 public:
  int GetGoalType() const override { return GoalTypeOf("DiscoBall"); }
  void Mix(Ref<ComboItem> partner, Ref<Slot> target) override;

 private:
  /// One use, which goes on long after the ball has left the board.
  struct Rays;

  void Init(const ShapeSetup& setup) override;
  void Fire(const Hit& hit) override;
  void Shine(const Hit& hit, const std::shared_ptr<Rays>& rays);
  void Double(Ref<Slot> target);

  /// What the targets turn into; 0 when they are cleared.
  int copyShapeBit = 0;
};

}  // namespace tovik
