#include "board/core/scale_steps.h"
#include "board/core/slot.h"
#include "rules/board/level_manager.h"

namespace tovik {

/// A lock that stays on its cell while items fall through it, and pops together with a cube or a booster.
class Bubble final : public Shape {
 public:
  int GetGoalType() const override { return GoalTypeOf("Bubble"); }
  void UpdateSortingOrder() override { SetZIndex(order); }
  void Shake() override {}

  bool Use(const Hit& hit) override {
    if (hit.IsNeighbor() || !(Util::BitIsCube(hit.byBit) || Util::BitIsNormalItem(hit.byBit))) return false;
    LevelManager::AddScore(score);
    slot->RemoveLock();
    return true;
  }

  void ShakeWithEmpty() override {
    const auto squashed = [](float height) { return Vec2(1 / height, height); };
    ScaleThrough(node, {{squashed(0.9f), 0.05f},
                        {squashed(1.05f), 0.08f},
                        {squashed(0.95f), 0.05f},
                        {squashed(1.04f), 0.04f},
                        {squashed(1), 0.05f, Ease::InQuad}});
  }

 private:
  /// In front of the items of every row.
  static constexpr int kOrder = 220;

  void Init(const ShapeSetup&) override {
    canRecycle = false;
    score = 500;
    order = kOrder;
    PlayIdle(node->Get<Animator>(), "bubble_idle");
  }

  /// Keeps the template's picture, and stands among the board's objects where it is drawn over them.
  void InitWithFile(std::string_view) override {
    ShowTemplatePicture();
    node->SetSiblingIndex(kSiblingIndex);
  }

  static constexpr int kSiblingIndex = 210;

  void OnRemoved() override {
    PlaySound("item_bubble");
    ShowEffect("effect_qipao", 1.5f);
    Collect(false);
  }
};

TOVIK_COMPONENT(Bubble);

}  // namespace tovik
