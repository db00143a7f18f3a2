#include "board/core/scale_steps.h"
#include "board/core/slot.h"
#include "rules/board/level_manager.h"
#include "rules/goals/collection_manager.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

void BlowBubble(Vec3 from, Ref<Slot> cell) {
  const float life = Random().Float(0.4f, 0.6f);
  tween::Move(ShapeFactory::CreateEffectAt("bubble", life, from), cell->Position(), life).SetEase(Ease::OutBack);
  LevelManager::After(life, [cell] {
    cell->lockUsing = false;
    cell->ReplaceLockShape(Const::LOCK_BUBBLE);
    ScaleThrough(cell->lockNode->node, {{{1.2, 0.9}, 0.1f, Ease::Linear},
                                        {{1, 1.2}, 0.1f, Ease::Linear},
                                        {{1.1, 1}, 0.1f, Ease::Linear},
                                        {{1, 1}, 0.1f, Ease::Linear}});
  });
}

}  // namespace

/// Bursts at any hit but a tap, and lays bubbles on the 3 by 3 cells around it. Each raises the bubble goal.
class Soap final : public Shape {
 public:
  int GetGoalType() const override { return GoalTypeOf("Soap"); }
  bool Use(const Hit& hit) override { return hit.kind != HitKind::TOUCH && Shape::Use(hit); }

 private:
  void Init(const ShapeSetup&) override {
    isHinder = true;
    score = 500;
    PlayIdle(node->Get<Animator>(), "soap_idle");
  }

  /// The template's.
  void InitWithFile(std::string_view) override { ShowTemplatePicture(); }

  void OnRemoved() override {
    PlayFeedback("item_soap", "effect_soap_baozha");
    for (const Ref<Slot> cell : LevelManager::GetAroundSlots(slot, 1)) {
      if (!LevelManager::CanAddBubble(cell)) continue;
      cell->lockUsing = true;
      CollectionManager::Instance()->IncreaseGoal(GoalTypeOf("Bubble"));
      LevelManager::After(0, [from = node->Position(), cell] { BlowBubble(from, cell); });
    }
    // Only now, or the last soap would complete the goals with its bubbles still to come.
    Collect(false);
  }
};

TOVIK_COMPONENT(Soap);

}  // namespace tovik
