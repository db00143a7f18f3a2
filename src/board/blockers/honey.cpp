#include "board/blockers/layered_item.h"

namespace tovik {

/// A pot that falls until a hit breaks it; the spilt honey sticks to its cell until the next.
class Honey final : public LayeredItem {
 public:
  Honey()
      : LayeredItem({.goal = "Honey",
                     .layers = 2,
                     .pooled = false,
                     .sound = "item_honey_2",
                     .effect = "effect_fengmi_baozha"}) {}

  int GetCurrentState() const override { return isChange ? 1 : 0; }

 private:
  static constexpr float kSpillTime = 0.5f;

  void Init(const ShapeSetup& setup) override {
    LayeredItem::Init(setup);
    isChange = false;
  }

  void OnLayerLost(const Hit&) override {
    isChange = _isDock = true;
    PlayFeedback("item_honey_1", "effect_fengmi_guan");
    sprite->SetSprite("honey2");
    sprite->SetActive(false);
    AttachEffect("effect_fengmi_mi", kSpillTime);
    Later(kSpillTime, [this] { sprite->SetActive(true); });
  }

  /// It has been hit once, and stays in its cell from now on.
  bool isChange = false;
};

TOVIK_COMPONENT(Honey);

}  // namespace tovik
