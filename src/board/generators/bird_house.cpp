#include "board/generators/generator.h"
#include "framework/constants/notices/board.h"
#include "rules/board/level_manager.h"
#include "rules/resources/shape_factory.h"

namespace tovik {

/// Sends a bird to the goal for every blast and for every cell of a cleared group that touches it. All bird houses
/// burst when the last bird is out.
class BirdHouse final : public Generator {
 public:
  BirdHouse() : Generator(birds) {}

  int GetGoalType() const override { return GoalTypeOf("Bird"); }
  Ref<Node> GetGoalNode() override { return ShowEffect("effect_bread_fly", ShapeFactory::kUntilRecycled); }

  bool Use(const Hit& hit) override {
    if (!(hit.IsNeighbor() || hit.IsBlast()) || !TakePiece()) return false;
    Perform("effect_breadmaker_fly");
    ShowEffect("effect_breadmaker_fly", 1);
    PlaySound("item_breadmaker_throw");
    Collect(true);
    if (stock.residueTimes == 0) LevelManager::After(0, [] { SendNotification(NOTICE_BIRDHOUSE_FINISH); });
    return true;
  }

 private:
  void Init(const ShapeSetup& setup) override {
    Generator::Init(setup);
    score = 500;
    hasPlayAudio = false;
    Listen(NOTICE_BIRDHOUSE_FINISH, [this] { Remove(); });
  }

  /// All of them burst together, with one sound.
  void OnRemoved() override {
    if (!std::exchange(hasPlayAudio, true)) PlaySound("item_breadmaker_explode");
    ShowEffect("effect_breadmaker_baozha", kDebrisTime);
  }

  static inline Stock birds;
  /// The burst has been heard since the last bird house was made.
  static inline bool hasPlayAudio = false;
};

TOVIK_COMPONENT(BirdHouse);

}  // namespace tovik
