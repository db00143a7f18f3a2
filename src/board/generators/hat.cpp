/*
 * Turns each accepted hit into a carrot for the goal, drawn from a stock that all hats share. When
 * it runs out, a delayed notice reaches every listening hat, and each puts on its lid but stays on
 * the board.
 */
#include "board/generators/generator.h"
#include "framework/constants/notices/board.h"
#include "rules/board/level_manager.h"
#include "rules/resources/shape_factory.h"

namespace tovik {

/// The magic hat: a carrot flies to the goal for every blast and for every cell of a cleared group that touches it.
class Hat final : public Generator {
 public:
  Hat() : Generator(carrots) {}

  int GetGoalType() const override { return GoalTypeOf("Carrot"); }
  Ref<Node> GetGoalNode() override { return ShowEffect("luobo", ShapeFactory::kUntilRecycled); }
  void Destroy() override { Use({HitKind::ITEM}); }

  bool Use(const Hit& hit) override {
    const bool counts = hit.IsNeighbor() || hit.kind == HitKind::ITEM || (hit.kind == HitKind::PROP && CUProp);
    // TakePiece must come last, as it already takes the carrot: a hit refused for another reason
    // must not cost one.
    if (!counts || LevelManager::IsWin() || !TakePiece()) return false;
    Perform("effect_fishtank");
    PlaySound("item_magichat");
    ShowEffect("effect_limao", 1, GetPosition() + kBrim);
    // The last move can go on below zero, so this notice may go out several times; UseFinish only
    // sets the same state again.
    if (stock.residueTimes <= 0) LevelManager::After(1, [] { SendNotification(NOTICE_COLLECT_FINISH); });
    Collect(true);
    return true;
  }

 private:
  static constexpr Vec2 kBrim{0, 0.25};

  void Bind(Binder& bind) override {
    Generator::Bind(bind);
    bind("content", content);
    bind("lid", lid);
  }

  void Init(const ShapeSetup& setup) override {
    Generator::Init(setup);
    score = 500;
    Listen(NOTICE_COLLECT_FINISH, [this] { UseFinish(); });
  }

  void UseFinish() {
    if (stock.residueTimes > 0) return;
    CUProp = false;
    content->SetActive(false);
    lid->SetActive(true);
  }

  static inline Stock carrots;

  Ref<Node> content, lid;
};

TOVIK_COMPONENT(Hat);

}  // namespace tovik
