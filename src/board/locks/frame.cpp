#include "board/core/slot.h"

namespace tovik {

/// The cage. It holds its cell's item in place and takes every hit for it; a neighbouring group or a blast breaks it.
class Frame final : public Shape {
 public:
  int GetGoalType() const override { return GoalTypeOf("Cage"); }

  bool Use(const Hit& hit) override {
    if (!hit.IsNeighbor() && !hit.IsBlast()) return false;
    slot->RemoveLock();
    return true;
  }

  void SetSlot(Ref<Slot> cell, bool updateSortingOrder) override {
    Shape::SetSlot(cell, updateSortingOrder);
    // From the frame after it was laid.
    Later(0, [this] { slot->isCovered = true; });
  }

 private:
  /// In front of its own item and behind the row above.
  static constexpr int kLift = 8;

  void Init(const ShapeSetup&) override {
    _isDock = isHinder = true;
    canRecycle = false;
    order += kLift;
  }

  /// The template's.
  void InitWithFile(std::string_view) override { ShowTemplatePicture(); }
  /// A cage has no layers to add.
  void AddThick(int) override {}

  void OnRemoved() override {
    _isDock = false;
    slot->isCovered = false;
    PlayFeedback("item_frame", "effect_longzi");
    Collect(false);
  }
};

TOVIK_COMPONENT(Frame);

}  // namespace tovik
