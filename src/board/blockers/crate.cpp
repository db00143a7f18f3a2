#include "board/blockers/layered_item.h"
#include "rules/resources/shape_factory.h"

namespace tovik {

/// A box with up to two chains for further layers. A painted one ignores groups of other colours.
class Crate final : public LayeredItem {
 public:
  Crate() : LayeredItem({.goal = "Crate", .docked = true, .pooled = false, .sound = "item_crate1"}) {}

  int GetGoalType() const override { return GoalTypeOf(color == 0 ? "Crate" : "ColoredCrate"); }
  int GetCurrentState() const override { return thick | Util::ColorFlag(color); }

 private:
  void Init(const ShapeSetup& setup) override {
    LayeredItem::Init(setup);
    color = setup.ColorNumber();
    thick = setup.Thick() + 1;
    UpdateSkin();
  }

  bool Accepts(const Hit& hit) override { return AcceptsColor(hit, color); }

  void OnLayerLost(const Hit&) override {
    UpdateSkin();
    PlayFeedback("item_crate23", "effect_muxiang_posui_suo");
    ani->Play(thick > 1 ? "effect_muxiang_posui_suo_sprite" : "effect_muxiang_posui_suo_sprite_01");
  }

  void OnRemoved() override {
    ShapeFactory::TintEffect(ShowEffect("effect_muxiang_posui_normal", kDebrisTime), bit & ~Const::B_8);
    LayeredItem::OnRemoved();
  }

  void UpdateSkin() {
    if (color != 0) return sprite->SetSprite(fmt::format("crate_{}_{}", Const::ColorsName.at(color - 1), thick));
    sprite->SetSprite(thick > 1 ? fmt::format("crate{}", thick) : "crate");
  }

  int color = 0;
};

TOVIK_COMPONENT(Crate);

}  // namespace tovik
