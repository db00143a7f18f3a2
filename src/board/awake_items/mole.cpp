#include "board/awake_items/shy_item.h"
#include "rules/board/level_manager.h"

namespace tovik {

/// A mole in its mound. Groups hit it once in a move, so they need two moves in a row.
class Mole final : public ShyItem {
 public:
  int GetGoalType() const override { return GoalTypeOf("Mole"); }

 private:
  void Init(const ShapeSetup& setup) override {
    ShyItem::Init(setup);
    _isDock = true;
    canRecycle = false;
    PlayIdle(ani, "hidden");
  }

  bool Accepts(const Hit& hit) override { return AcceptsOncePerMove(hit); }
  bool MayClose() const override { return moveCount != LevelManager::MovesLeft(); }

  void OnOpened() override {
    PlayFeedback("item_mole_open", "effect_mole_dig");
    ani->Play("come_out");
  }

  void OnClosed() override { ani->Play("hide"); }

  void OnRemoved() override {
    PlayFeedback("item_mole_dudur", "effect_mole_baozha");
    Collect(false);
  }
};

TOVIK_COMPONENT(Mole);

}  // namespace tovik
