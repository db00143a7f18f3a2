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

  int GetCurrentState() const override { return isChange ? 1 : 0; }

 private:
  void Init(const ShapeSetup& setup) override {
    LayeredItem::Init(setup);
    isChange = false;
  }

  void OnLayerLost(const Hit&) override {
    isChange = true;
    _isDock = false;
    PlayFeedback("item_ringbox_transform", "effect_ringbox_dudur");
    ani->Play("effect_ringbox_dudur");
  }

  /// It is open.
  bool isChange = false;
};

TOVIK_COMPONENT(RingBox);

}  // namespace tovik
