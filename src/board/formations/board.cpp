#include "board/formations/formation_tile.h"
#include "rules/board/level_manager.h"

namespace tovik {

/// One tile of a billboard, with one lamp. Each tile counts when it is hit, and all leave together after the last.
///
/// The tiles that touch side by side are one billboard, whose first tile keeps the others and the count of those not
/// yet hit. The level joins them once its board is built.
class Board final : public FormationTile {
 public:
  int GetGoalType() const override { return GoalTypeOf("Billboard"); }
  int GetCurrentState() const override { return isChange ? 0 : 1; }

  void OnPlayStart() override {
    if (!firstShape) FindGroup(slot);
  }

  /// Joins the tiles connected to this one through shared sides, from `cell` on, into this tile's billboard.
  void FindGroup(Ref<Slot> cell) {
    const Ref<Board> tile = cell ? cell->shape.As<Board>() : nullptr;
    if (!tile || tile->firstShape || tile->isFirst) return;
    if (tile == this) {
      isFirst = true;
      firstShape = this;
      groupId = slot->index;
      groupCount = 1;
    } else {
      tile->firstShape = this;
      tile->groupId = groupId;
      groups.push_back(tile);
      ++groupCount;
    }
    for (const Direction side : {Direction::Left, Direction::Right, Direction::Top}) {
      FindGroup(LevelManager::GetSlotWithDirection(cell, side));
    }
    FindGroup(LevelManager::GetSlotWithDirection(cell, Direction::Down));
  }

  bool CheckHaveAroundBoard(Direction direction) const { return CheckTileByDirection(direction); }

  bool Use(const Hit& hit) override {
    if (hit.kind == HitKind::TOUCH || !isChange) return false;
    isChange = false;
    CUProp = false;
    --tovikSkillPrioritySelf;
    glow->SetActive(false);
    ani->Play("lamp_off");
    Collect(false);
    PlayFeedback("item_billboard1", "effect_board_sui");

    // A tile hit before the level joined its billboard joins it now.
    if (!firstShape) FindGroup(slot);
    if (--firstShape->groupCount == 0) {
      const Ref<Board> first = firstShape;
      for (const Ref<Board> tile : first->groups) tile->Remove();
      first->Remove();
    }
    return true;
  }

  /// Later columns overlap earlier ones.
  int SortingBase() const override { return FormationTile::SortingBase() + slot->X; }

 private:
  /// The corner pieces, upper and lower: A alone, B beside, C an inner corner, D in the middle, E above or below.
  static constexpr std::string_view kPieces[][2] = {{"Billboard_A_Up", "Billboard_A_Down"},
                                                    {"Billboard_B_Up", "Billboard_B_Down"},
                                                    {"Billboard_C_Up", "Billboard_C_Down"},
                                                    {"Billboard_D_Up", "Billboard_D_Down"},
                                                    {"Billboard_E_Up", "Billboard_E_Down"}};
  static constexpr Vec3 kBottomAtInnerCorner{0, 0.48f};
  /// Where the removal's effect is shown, from the middle of the tile.
  static constexpr Vec3 kBurstOffset{0.5f, 0.5f};

  void Bind(Binder& bind) override {
    FormationTile::Bind(bind);
    bind("glow", glow);
    bind("bottomSprite", bottomSprite);
  }

  void Init(const ShapeSetup& setup) override {
    FormationTile::Init(setup);
    isChange = true;
    firstShape = nullptr;
    isFirst = false;
    groupId = -1;
    groups.clear();
    groupCount = 0;
  }

  void OnRemoved() override {
    PlaySound("item_billboard2");
    ShowEffect("effect_board_baozha", kDebrisTime, Vec3(GetPosition()) + kBurstOffset);
  }

  QuarterPiece PieceFor(const QuarterSides& sides) const override {
    int piece = 3;
    if (!sides.beside && !sides.aboveOrBelow) {
      piece = 0;
    } else if (!sides.aboveOrBelow) {
      piece = 1;
    } else if (!sides.beside) {
      piece = 4;
    } else if (!sides.diagonal) {
      piece = 2;
    }
    return {kPieces[piece][sides.upper ? 0 : 1], sides.right};
  }

  void UnderLeftCorner(Ref<SpriteRenderer> quarter) override { quarter->SetActive(false); }
  void OnInnerCorner() override { bottomSprite->node->SetLocalPosition(kBottomAtInnerCorner); }

  /// Not hit yet.
  bool isChange = true;
  /// The billboard's first tile, which may be this one.
  Ref<Board> firstShape;
  bool isFirst = false;
  /// The cell index of the first tile.
  int groupId = -1;
  /// On the first tile: the others, and how many of all are not hit yet.
  std::vector<Ref<Board>> groups;
  int groupCount = 0;

  Ref<Node> glow;
  /// The sign's back, under the quarters.
  Ref<SpriteRenderer> bottomSprite;
};

TOVIK_COMPONENT(Board);

}  // namespace tovik
