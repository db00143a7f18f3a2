#include "board/blockers/layered_item.h"
#include "rules/resources/shape_factory.h"

namespace tovik {

/// A penguin in four layers of ice. Once free, it flies to its goal.
class Penguin final : public LayeredItem {
 public:
  Penguin()
      : LayeredItem(
            {.goal = "Penguin", .layers = 4, .scoresRefusal = true, .flies = true, .sound = "item_penguin_dudur"}) {}

  int GetCurrentState() const override { return thick; }
  Ref<Node> GetGoalNode() override { return ShowEffect("effect_penguin_fly", ShapeFactory::kUntilRecycled); }

 private:
  /// The ice of the layers left.
  void InitWithFile(std::string_view) override { ShowIce(); }

  void OnLayerLost(const Hit&) override {
    ShowIce();
    PlayFeedback("item_penguin123", "effect_penguin_ice");
    ani->Play(fmt::format("effect_penguin_posui_0{}", HitsTaken()));
  }

  void ShowIce() { sprite->SetSprite(fmt::format("penguin_ice_{}", HitsTaken())); }
};

TOVIK_COMPONENT(Penguin);

}  // namespace tovik
