/*
 * Makes neighbouring tiles of one kind look like a single shape. One pass after setup, SetLook
 * asks the cells around for tiles of the same kind, lets the subclass pick a piece for each
 * quarter, then shifts quarters at inner corners and upper edges, which can also hide a
 * neighbour's quarter. Sorting comes last, because it depends on which quarters moved.
 */
#include "board/formations/formation_tile.h"

#include "engine/render/sorting_group.h"
#include "rules/board/level_manager.h"

namespace tovik {
namespace {

/// How far a quarter at an inner corner moves: to the side of the cell, and to just below its upper or lower edge.
constexpr float kCornerX = 0.5f, kUpperCornerY = 0.4f, kLowerCornerY = -0.6f;
/// How much lower the upper quarters are set where the formation goes on upwards.
constexpr float kLowering = 0.1f;
constexpr int kOrdersPerRow = 10;

/// The direction of each quarter's corner, by index.
constexpr Direction kCorners[] = {Direction::LeftUp, Direction::RightUp, Direction::RightDown, Direction::LeftDown};
/// The quarter of the tile above or beside that a piece at an inner corner reaches over, by the piece's index.
constexpr int kCoveredQuarter[] = {3, 2, 3, 2};

}  // namespace

void FormationTile::Bind(Binder& bind) {
  Shape::Bind(bind);
  bind.Own(ani);
  bind.Children("quarters", sprites);
}

void FormationTile::Init(const ShapeSetup&) {
  _isDock = isHinder = true;
  canRecycle = false;
  score = 500;
  atInnerCorner = {};
  node->Get<SortingGroup>()->SetEnabled(false);
  // Read only the first time: UpdateSortingOrder overwrites these orders, so a second reading
  // would take the old base for part of the template.
  if (ownOrders.empty()) {
    for (const Ref<Drawable> picture : node->GetAllInChildren<Drawable>()) {
      ownOrders.emplace_back(picture, picture->SortingOrder());
    }
  }
}

void FormationTile::InitWithFile(std::string_view) {
  Later(0, [this] { SetLook(); });
}

// A tile in row 3 starts at order + 40 and one in row 4 at order + 50, so template orders from 0
// to 9 stay within their row.
int FormationTile::SortingBase() const { return order + kOrdersPerRow * (slot->Y + 1); }

void FormationTile::UpdateSortingOrder() {
  for (const auto& [picture, own] : ownOrders) picture->SetSortingOrder(SortingBase() + own);
  // The raise is added to the order just set above, not to an earlier result, so repeated calls do
  // not pile it up.
  for (int i = 0; i < std::ssize(atInnerCorner); ++i) {
    if (atInnerCorner[i]) sprites.at(i)->SetSortingOrder(sprites[i]->SortingOrder() + InnerCornerRaise());
  }
}

Ref<FormationTile> FormationTile::GetTileByDirection(Direction direction) const {
  const Ref<Slot> cell = LevelManager::GetSlotWithDirection(slot, direction);
  return cell && cell->ShapeBit() == bit ? cell->shape.As<FormationTile>() : nullptr;
}

void FormationTile::SetLook() {
  const auto has = [this](Direction direction) { return CheckTileByDirection(direction); };
  const bool left = has(Direction::Left), right = has(Direction::Right), above = has(Direction::Top);
  const bool below = has(Direction::Down), upperLeft = has(Direction::LeftUp), upperRight = has(Direction::RightUp);

  for (int i = 0; i < std::ssize(kCorners); ++i) {
    QuarterSides sides{.index = i, .right = i == 1 || i == 2, .upper = i < 2};
    sides.beside = sides.right ? right : left;
    sides.farBeside = sides.right ? left : right;
    sides.aboveOrBelow = sides.upper ? above : below;
    sides.farAboveOrBelow = sides.upper ? below : above;
    sides.diagonal = has(kCorners[i]);

    const QuarterPiece piece = PieceFor(sides);
    sprites.at(i)->SetSprite(piece.sprite);
    sprites[i]->SetFlipX(piece.mirrored);
    if (sides.IsInnerCorner()) MoveToInnerCorner(sides);
  }

  if (above) {
    if (!left && !right) {
      Lower(sprites[0]);
      Lower(sprites[1]);
    } else {
      // Equal answers leave out the inner corner (a tile to the right but none at the upper
      // right), whose position MoveToInnerCorner has just set.
      if (right == upperRight) Lower(sprites[1]);
      if (left == upperLeft) Lower(sprites[0]);
    }
  } else if (left && upperLeft) {
    UnderLeftCorner(sprites[0]);
  }
  OnLookSet();
  UpdateSortingOrder();
}

void FormationTile::MoveToInnerCorner(const QuarterSides& sides) {
  atInnerCorner.at(sides.index) = true;
  sprites[sides.index]->node->SetLocalPosition(
      {sides.right ? kCornerX : -kCornerX, sides.upper ? kUpperCornerY : kLowerCornerY});
  const Ref<FormationTile> covered = GetTileByDirection(sides.upper   ? Direction::Top
                                                        : sides.right ? Direction::Right
                                                                      : Direction::Left);
  // An inner corner needs both tiles, so there is one here. For the lower right quarter, index 2,
  // it is quarter 3, the lower left, of the tile to the right. SetLook shows no quarter again, so
  // it stays hidden whichever tile is set up first.
  covered->sprites.at(kCoveredQuarter[sides.index])->SetActive(false);
  OnInnerCorner();
}

void FormationTile::Lower(Ref<SpriteRenderer> quarter) {
  quarter->node->SetLocalPosition(quarter->node->LocalPosition() - Vec3(0, kLowering));
}

}  // namespace tovik
