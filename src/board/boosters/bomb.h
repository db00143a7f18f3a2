#pragma once

#include "board/boosters/combo_item.h"

namespace tovik {

/// Clears the 3 by 3 cells around it; with another bomb 7 by 7; with a rocket three rows and three columns.
class Bomb final : public ComboItem {
 public:
  int GetGoalType() const override { return GoalTypeOf("Bomb"); }
  void Mix(Ref<ComboItem> partner, Ref<Slot> target) override;

  /// How many cells each way it clears: 1, or 3 once it has met another bomb.
  int pow = 1;
  /// What lies under its glow, gathered once for each glow, which moves with the bomb between layers.
  std::vector<Ref<Node>> effectChilds;

  /// It and everything under its glow.
  void SetAllChildLayer(RenderLayer layer) override;

 private:
  void Init(const ShapeSetup& setup) override;
  void Fire(const Hit& hit) override;
  /// Nor does a merge that reaches it.
  bool Accepts(const Hit& hit) const override;
  void UseBigBomb(Ref<Slot> target);
  void UseRocketBands(Ref<ComboItem> rocket, Ref<Slot> target);
  static void StrikeSquare(Ref<Slot> centre, int radius, const Hit& blow);

  /// The glow that `effectChilds` were gathered from.
  Ref<Node> effectOwner;
};

}  // namespace tovik
