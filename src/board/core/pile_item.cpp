/*
 * Lets an item cover several cells: placeholders stand in its further cells and pass hits, shakes
 * and destruction on to their owner. `PileItem` makes them when it first gets a cell and takes
 * them away when it is removed.
 */
#include "board/core/pile_item.h"

#include "rules/board/level_manager.h"
#include "rules/resources/shape_factory.h"

namespace tovik {

TOVIK_COMPONENT(PlaceShape);

Ref<PlaceShape> PlaceShape::Create(Ref<Shape> owner, Ref<Slot> cell, int placeId) {
  const Ref<PlaceShape> place = ShapeFactory::GetShape(Const::ITEM_PLACE).As<PlaceShape>();
  place->owner = owner;
  place->placeId = placeId;
  place->rowsAboveOwner = cell->Y - owner->slot->Y;
  place->CUProp = owner->CUProp;
  cell->SetPlaceShape(place);
  return place;
}

void PlaceShape::Init(const ShapeSetup&) {
  _isDock = isHinder = true;
  canAddBubble = false;
  owner = {};
  placeId = -1;
}

// For a placeholder made one row above its owner: with the owner in row 4 and itself in row 5 it
// stays put; once the owner has dropped to row 3, 5 is more than 4 and it may follow.
bool PlaceShape::IsDock() const { return !owner || slot->Y <= owner->slot->Y + rowsAboveOwner; }

bool PlaceShape::Use(const Hit& hit) {
  if (owner) LevelManager::TryUseShape(owner->slot, hit);
  return false;
}

void PlaceShape::Destroy() {
  if (owner) owner->Destroy();
}

void PlaceShape::Shake() {
  if (owner) owner->Shake();
}

void PileItem::Init(const ShapeSetup&) {
  isHinder = true;
  canRecycle = false;
  cornerSlots.clear();
  cornerShapes.clear();
}

void PileItem::SetSlot(Ref<Slot> cell, bool updateSortingOrder) {
  Shape::SetSlot(cell, updateSortingOrder);
  // Later moves find the list filled and keep the same placeholders.
  if (cornerShapes.empty()) FillPlace();
}

void PileItem::FillPlace() {
  cornerSlots = LevelManager::GetCornerSlots(index);
  for (const Ref<Slot> corner : cornerSlots) {
    const int placeId = corner->X == slot->X ? 0 : corner->Y == slot->Y ? 1 : 2;
    cornerShapes.emplace_back(PlaceShape::Create(this, corner, placeId));
  }
}

void PileItem::OnRemoved() {
  for (const ShapeLease& place : cornerShapes) {
    if (place) place->Remove();
  }
}

}  // namespace tovik
