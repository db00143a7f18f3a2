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
  }

  /// The picture of its colour and layers.
  void InitWithBit(int) override { UpdateSkin(); }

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

  /// The stems of the painted crates' pictures, by colour number - 1, to which the layers left are added.
  static constexpr std::array<std::string_view, 6> kPaintedStems = {"crate_yellow_", "crate_red_",    "crate_blue_",
                                                                    "crate_green_",  "crate_purple_", "crate_orange_"};

  void UpdateSkin() {
    if (color != 0) return InitWithFile(fmt::format("{}{}", kPaintedStems.at(color - 1), thick));
    InitWithFile(thick > 1 ? fmt::format("crate{}", thick) : "crate");
  }

  int color = 0;
};

TOVIK_COMPONENT(Crate);

}  // namespace tovik
