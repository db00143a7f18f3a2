#include "board/blockers/layered_item.h"

namespace tovik {

/// A gift box that stays in its cell until a hit opens it. The next sends its ring to the goal.
class RingBox final : public LayeredItem {
 public:
  RingBox()
      : LayeredItem({.goal = "Gift",
                     .layers = 2,
                     .docked = true,
                     .pooled = false,
                     .flies = true,
                     .sound = "item_ringbox_explode",
                     .effect = "effect_ringbox_collect"}) {}

  int GetCurrentState() const override { return HitsTaken(); }

 private:
  void OnLayerLost(const Hit&) override {
    _isDock = false;
    PlayFeedback("item_ringbox_transform", "effect_ringbox_dudur");
    ani->Play("effect_ringbox_dudur");
  }
};

TOVIK_COMPONENT(RingBox);

}  // namespace tovik
