#include "board/formations/formation_tile.h"

namespace tovik {

/// One tile of a billboard, with one lamp. Each tile counts when it is hit, and all leave together after the last.
class Board final : public FormationTile {
 public:
  Board()
      : FormationTile(
            {"Billboard_A_Up", "Billboard_B_Up", "Billboard_E_Up", "Billboard_C_Up", "Billboard_D_Up"},
            {"Billboard_A_Down", "Billboard_B_Down", "Billboard_E_Down", "Billboard_C_Down", "Billboard_D_Down"}) {}

  int GetGoalType() const override { return GoalTypeOf("Billboard"); }
  int GetCurrentState() const override { return isHit; }

  bool Use(const Hit& hit) override {
    if (hit.kind == HitKind::TOUCH || std::exchange(isHit, true)) return false;
    CUProp = false;
    --tovikSkillPrioritySelf;
    ani->Play("lamp_off");
    Collect(false);
    PlayFeedback("item_billboard1", "effect_board_sui");

    const std::vector<Ref<Board>> tiles = FindGroup();
    if (std::ranges::all_of(tiles, &Board::isHit)) {
      for (const Ref<Board> tile : tiles) tile->Remove();
    }
    return true;
  }

 private:
  void OnRemoved() override { PlayFeedback("item_billboard2", "effect_board_baozha"); }

  /// The tiles that this one is joined to through shared sides, and itself.
  std::vector<Ref<Board>> FindGroup() {
    std::vector<Ref<Board>> tiles = {this};
    for (size_t next = 0; next < tiles.size(); ++next) {
      for (const Ref<Shape> neighbor : tiles[next]->Neighbors()) {
        if (std::ranges::count(tiles, neighbor.As<Board>()) == 0) tiles.push_back(neighbor.As<Board>());
      }
    }
    return tiles;
  }

  bool isHit = false;
};

TOVIK_COMPONENT(Board);

}  // namespace tovik
