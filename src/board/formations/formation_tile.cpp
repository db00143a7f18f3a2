#include "board/formations/formation_tile.h"

#include "rules/board/level_manager.h"

namespace tovik {

void FormationTile::Bind(Binder& bind) {
  Shape::Bind(bind);
  bind.Own(ani);
  bind.Children("quarters", quarters);
}

void FormationTile::Init(const ShapeSetup&) {
  isDock = isHinder = true;
  canRecycle = false;
  score = 500;
  Later(0, [this] { JoinNeighbors(); });
}

std::vector<Ref<Shape>> FormationTile::Neighbors() const {
  std::vector<Ref<Shape>> tiles;
  for (const Ref<Slot> cell : LevelManager::GetNeighborSlots(slot)) {
    if (cell->ShapeBit() == bit) tiles.push_back(cell->shape);
  }
  return tiles;
}

bool FormationTile::HasTileAt(int right, int up) const {
  const Ref<Slot> cell = LevelManager::GetSlot(slot->X + right, slot->Y + up);
  return cell && cell->ShapeBit() == bit;
}

void FormationTile::JoinNeighbors() {
  static constexpr std::pair<int, int> kCorners[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
  for (size_t i = 0; i < std::size(kCorners); ++i) {
    const auto [right, up] = kCorners[i];
    const QuarterPieces& pieces = up > 0 ? upper : lower;
    const bool beside = HasTileAt(right, 0);
    if (!HasTileAt(0, up)) {
      quarters.at(i)->SetSprite(beside ? pieces.beside : pieces.alone);
    } else if (!beside) {
      quarters.at(i)->SetSprite(pieces.aboveOrBelow);
    } else {
      quarters.at(i)->SetSprite(HasTileAt(right, up) ? pieces.middle : pieces.innerCorner);
    }
    quarters[i]->SetFlipX(right > 0);
  }
}

}  // namespace tovik
