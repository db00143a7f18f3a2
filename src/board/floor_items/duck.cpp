#include "board/floor_items/floor_item.h"
#include "rules/resources/shape_factory.h"

namespace tovik {

/// A toy duck in one of five looks, to be brought down to the floor.
class Duck final : public FloorItem<Shape> {
 public:
  int GetGoalType() const override { return GoalTypeOf("Duck"); }
  int FloorArrowColumns() const override { return 1; }
  Ref<Node> GetGoalNode() override { return ShowDouble("effect_duck_fly", ShapeFactory::kUntilRecycled); }

 private:
  static constexpr int kLooks = 5;

  void Init(const ShapeSetup& setup) override {
    FloorItem::Init(setup);
    duckSp = sprite;
    score = 2500;
    onFloorCanCollect = true;
    thick = std::clamp(setup.Thick(), 1, kLooks);
    PlayIdle(node->Get<Animator>(), "idle");
  }

  /// The table's name with its look.
  void InitWithFile(std::string_view name) override { FloorItem::InitWithFile(fmt::format("{}{}", name, thick)); }

  void OnFloor() override {
    PlaySound("item_duck");
    ShowDouble("effect_toyhorse", kSplashTime);
    root->SetActive(false);
    LeaveAfterSplash();
  }

  /// An effect that looks like this duck.
  Ref<Node> ShowDouble(std::string_view name, float life) const {
    const Ref<Node> effect = ShowEffect(name, life);
    effect->Find("sprite")->Get<SpriteRenderer>()->SetSprite(duckSp->GetSprite());
    return effect;
  }

  /// The picture of its look.
  Ref<SpriteRenderer> duckSp;
};

TOVIK_COMPONENT(Duck);

}  // namespace tovik
