#include "board/core/pile_item.h"
#include "board/floor_items/floor_item.h"

namespace tovik {

/// A duck of 2 by 2 cells. It falls as one piece, when there is room under both of its columns.
class GiantDuck final : public FloorItem<PileItem> {
 public:
  int GetGoalType() const override { return GoalTypeOf("GiantDuck"); }
  int FloorArrowColumns() const override { return 2; }

  bool IsDock() const override {
    if (!slot) return false;
    for (const int column : {slot->X, slot->X + 1}) {
      const Ref<Slot> below = LevelManager::GetSlot(column, slot->Y - 1);
      if (!below || !below->IsEmpty() || !below->CanFallIn()) return true;
      // The upper half must be able to follow in the same frame, or the duck would come apart.
      const Ref<Slot> lower = below->above;
      if (!lower->CanFallIn() || HoldsItsItem(lower) || HoldsItsItem(lower->above)) return true;
    }
    return false;
  }

  Ref<Node> GetGoalNode() override {
    const Ref<Node> piece = Node::Create("goalNode");
    piece->Add<SpriteRenderer>()->SetSprite("GiantDuck");
    piece->SetPosition(GetPosition());
    return piece;
  }

 private:
  static bool HoldsItsItem(Ref<Slot> cell) { return !cell || (cell->lockNode && cell->lockNode->_isDock); }

  void Init(const ShapeSetup& setup) override {
    FloorItem::Init(setup);
    score = 10000;
    order = Const::ZORDER::ITEM;
    onFloorCanCollect = true;
  }

  /// The template's.
  void InitWithFile(std::string_view) override { ShowTemplatePicture(); }

  void OnFloor() override {
    PlaySound("item_giant_duck");
    node->Get<Animator>()->Play("effect_toyhorse");
    LeaveAfterSplash();
  }

  void OnRemoved() override {
    Collect(true);
    PileItem::OnRemoved();
  }
};

TOVIK_COMPONENT(GiantDuck);

}  // namespace tovik
