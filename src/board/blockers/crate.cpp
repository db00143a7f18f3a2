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
    colorBit = setup.ColorBits();
    colorKeyBit = bit & ~Const::B_8;
  }

  /// The picture of its colour and layers.
  void InitWithBit(int) override { UpdateSkin(); }

  bool Accepts(const Hit& hit) override { return AcceptsColor(hit, color); }

  void OnLayerLost(const Hit&) override {
    UpdateSkin();
    PlayFeedback("item_crate23", "effect_muxiang_posui_suo");
    // The extra layers that are left, counted from 0.
    ani->Play(aniName.at(1 - (thick - 1)));
  }

  void OnRemoved() override {
    ShapeFactory::TintEffect(ShowEffect(colorName, kDebrisTime), colorKeyBit);
    LayeredItem::OnRemoved();
  }

  /// The clips of a lost layer, by the extra layers left: one, none.
  static constexpr std::array<std::string_view, 2> aniName = {"effect_muxiang_posui_suo_sprite",
                                                              "effect_muxiang_posui_suo_sprite_01"};
  /// The stems of the pictures by colour number, to which a painted crate adds the layers left.
  static constexpr std::array<std::string_view, 7> resName = {
      "crate", "crate_yellow_", "crate_red_", "crate_blue_", "crate_green_", "crate_purple_", "crate_orange_"};
  /// The effect of its removal.
  static constexpr std::string_view colorName = "effect_muxiang_posui_normal";

  void UpdateSkin() {
    if (color != 0) return InitWithFile(fmt::format("{}{}", resName.at(color), thick));
    InitWithFile(thick > 1 ? fmt::format("{}{}", resName[0], thick) : std::string(resName[0]));
  }

  int color = 0;
  /// Its bit without the layers: the key of its colour's tint.
  int colorKeyBit = Const::ITEM_CRATE;
};

TOVIK_COMPONENT(Crate);

}  // namespace tovik
