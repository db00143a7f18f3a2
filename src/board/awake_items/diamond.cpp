#include "board/core/awake_item.h"
#include "board/core/slot.h"

namespace tovik {

/// A gem in a safe whose door opens and shuts with every move. Only a prop gets through the shut door.
class Diamond final : public AwakeItem {
 public:
  int GetGoalType() const override { return GoalTypeOf("Diamond"); }
  int GetCurrentState() const override { return isOpen; }

  bool Use(const Hit& hit) override {
    const bool reaches = hit.kind == HitKind::PROP || (isOpen && (hit.IsNeighbor() || hit.IsBlast()));
    return reaches && Shape::Use(hit);
  }

 private:
  static constexpr int kStartsOpen = 1;

  void Init(const ShapeSetup& setup) override {
    AwakeItem::Init(setup);
    score = 500;
    isOpen = setup.Thick() == kStartsOpen;
    PlayIdle(ani, isOpen ? "opened" : "closed");
  }

  void UseFinished(Ref<Slot>) override {
    if (slot->IsDock() || !ClaimMove(moveCount)) return;
    isOpen = !isOpen;
    PlaySound("item_diamond_1");
    ani->Play(isOpen ? "open" : "close");
  }

  void OnRemoved() override {
    PlayFeedback("item_diamond_2", "effect_zuanshi_baozha");
    Collect(true);
  }

  bool isOpen = false;
};

TOVIK_COMPONENT(Diamond);

}  // namespace tovik
