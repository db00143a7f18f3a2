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

  int GetCurrentState() const override { return HitsTaken(); }

 private:
  static constexpr float kSpillTime = 0.5f;

  void OnLayerLost(const Hit&) override {
    _isDock = true;
    PlayFeedback("item_honey_1", "effect_fengmi_guan");
    sprite->SetSprite("honey2");
    sprite->SetActive(false);
    AttachEffect("effect_fengmi_mi", kSpillTime);
    Later(kSpillTime, [this] { sprite->SetActive(true); });
  }
};

TOVIK_COMPONENT(Honey);

}  // namespace tovik
