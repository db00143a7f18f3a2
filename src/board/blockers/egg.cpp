/*
 * Builds the egg on the two layers of LayeredItem: losing the first paints it, and the colour then
 * filters the groups that may take the second.
 */
#include "board/blockers/layered_item.h"

namespace tovik {

/// A white egg that takes a colour from its first hit, and then ignores groups of other colours.
class Egg final : public LayeredItem {
 public:
  Egg() : LayeredItem({.goal = "EasterEgg", .layers = 2, .sound = "item_easter_egg_explode"}) {}

  int GetCurrentState() const override { return Util::ColorFlag(color) | HitsTaken(); }

  bool Use(const Hit& hit) override {
    order = Const::ZORDER::ITEM;
    return LayeredItem::Use(hit);
  }

 private:
  void Init(const ShapeSetup& setup) override {
    LayeredItem::Init(setup);
    // Eggs are pooled, so the colour of an earlier use must go.
    Paint(0);
  }

  bool Accepts(const Hit& hit) override {
    // A group without a colour is refused, since it would paint the egg 0, which stands for white.
    return (hit.IsBlast() || hit.ColorNumber() != 0) && AcceptsColor(hit, color);
  }

  void OnLayerLost(const Hit& hit) override {
    // A blast brings no group colour, so one is drawn, never 0.
    Paint(hit.IsNeighbor() ? hit.ColorNumber() : RandomDropColor());
    PlaySound("item_easter_egg_transform");
    AttachEffect(ColorEffect("effect_dan_bianse_", color), kDebrisTime);
    ani->Play("jolt");
  }

  void OnRemoved() override {
    if (color != 0) ShowEffect(ColorEffect("effect_dan_baozha_", color), kDebrisTime);
    LayeredItem::OnRemoved();
  }

  void Paint(int newColor) {
    color = newColor;
    colorBit = color * Const::SHAPE;
    sprite->SetSprite(fmt::format("EasterEgg{}", color));
  }

  int color = 0;
};

TOVIK_COMPONENT(Egg);

}  // namespace tovik
