#include "board/blockers/layered_item.h"

namespace tovik {

/// Bursts at the first hit. A coloured one ignores groups of other colours.
class Balloon final : public LayeredItem {
 public:
  Balloon() : LayeredItem({.goal = "Balloon", .sound = "item_balloon"}) {}

  int GetGoalType() const override { return GoalTypeOf(color == 0 ? "Balloon" : "ColoredBalloon"); }
  int GetCurrentState() const override { return Util::ColorFlag(color); }

 private:
  void Init(const ShapeSetup& setup) override {
    LayeredItem::Init(setup);
    color = setup.ColorNumber();
    colorBit = setup.ColorBits();
  }

  /// The plain picture, or that of its colour.
  void InitWithBit(int itemBit) override {
    if (color == 0) return LayeredItem::InitWithBit(itemBit);
    InitWithFile(fmt::format("coloredBalloon{}", color));
  }

  bool Accepts(const Hit& hit) override { return AcceptsColor(hit, color); }

  void OnRemoved() override {
    ShowEffect("effect_volleyball_dudur", kDebrisTime)
        ->Get<Animator>()
        ->Play(fmt::format("effect_volleyball_{}", color));
    LayeredItem::OnRemoved();
  }

  int color = 0;
};

TOVIK_COMPONENT(Balloon);

}  // namespace tovik
