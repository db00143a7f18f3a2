#include "board/blockers/layered_item.h"
#include "board/core/slot.h"

namespace tovik {

/// A light bulb: the first hit lights it, the second bursts it.
class Orange final : public LayeredItem {
 public:
  Orange()
      : LayeredItem({.goal = "LightBulb", .layers = 2, .sound = "item_lightbulb2", .effect = "effect_dengpao_sui"}) {}

  int GetCurrentState() const override { return isOn ? 1 : 0; }

  bool Use(const Hit& hit) override {
    SortInFront(kHitOrder - 2 * slot->index, kDebrisTime);
    return LayeredItem::Use(hit);
  }

 private:
  /// Its rays reach over the neighbours.
  static constexpr int kHitOrder = 300;

  void Init(const ShapeSetup& setup) override {
    LayeredItem::Init(setup);
    isOn = false;
  }

  void OnLayerLost(const Hit&) override {
    isOn = true;
    PlayFeedback("item_lightbulb1", "effect_dengpao_light");
    ani->Play("light_up");
  }

  /// It is lit.
  bool isOn = false;
};

TOVIK_COMPONENT(Orange);

}  // namespace tovik
