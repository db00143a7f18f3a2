#include "board/core/awake_item.h"
#include "board/core/per_level.h"
#include "framework/constants/notices/board.h"
#include "rules/board/level_manager.h"
#include "rules/goals/collection_manager.h"

namespace tovik {

/// Any hit removes it. After a move that has removed none, one jelly of the board grows into a neighbouring cell.
class Jelly final : public AwakeItem {
 public:
  int GetGoalType() const override { return GoalTypeOf("Jelly"); }

 private:
  static constexpr float kGrowTime = 1.1f;
  /// The two idle states, one of which each jelly plays.
  static constexpr std::array<std::string_view, 2> aniStrArr = {"effect_ivy_standby_01", "effect_ivy_standby_02"};

  void Init(const ShapeSetup&) override {
    // Not the wake of the other kinds: the end of a move only lets one jelly of the board grow.
    isHinder = _isDock = true;
    Listen(NOTICE_AWARE_SWITCH_STATE, [this] { Spawn(); });
    canRecycle = false;
    score = 500;
    PerLevel<JellyGrowth>().moveCount = 0;
    PlayIdle(ani, aniStrArr.at(CosmeticRandom().Int(static_cast<int>(aniStrArr.size()))));
  }

  void OnRemoved() override {
    PerLevel<JellyGrowth>().CanSpawn = false;
    PlayFeedback("item_ivy2", "effect_ivy_dudur");
    Collect(false);
  }

  /// The first jelly to hear of the end of the move decides for all.
  void Spawn() {
    JellyGrowth& growth = PerLevel<JellyGrowth>();
    if (!ClaimMove(growth.moveCount) || !growth.CanSpawn) return;
    if (!growth.Active || CollectionManager::Instance()->IsComplete()) return;
    const auto spread = LevelManager::GetJellySpreadSlot();
    if (!spread) return;
    growth.CanSpawn = false;
    spread->first->shape.As<Jelly>()->UseFinished(spread->second);
  }

  /// Grows into `target`.
  void UseFinished(Ref<Slot> target) override {
    target->SetSlotDock(true);
    const SharedHold reserved = Share(target->RejectsFallInside("jelly"));
    PlaySound("item_ivy1");
    ani->Play("push");
    ShowEffect("effect_ivy", kGrowTime, target->Position())->Get<Animator>()->Play("effect_ivy_grow");
    CollectionManager::Instance()->IncreaseGoal(GetGoalType());
    // The goal has been raised, so the new jelly must come even if this one goes.
    LevelManager::After(kGrowTime, [target, reserved] {
      target->SetSlotDock(false);
      target->ReplaceShape(Const::BALL_JELLY);
      LevelManager::ShuffleCubes();
      reserved->Release();
    });
  }
};

TOVIK_COMPONENT(Jelly);

}  // namespace tovik
