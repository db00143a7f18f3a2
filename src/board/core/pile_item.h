#pragma once

#include <vector>

#include "board/core/slot.h"

namespace tovik {

/// Stands for a larger item in one of its further cells, and passes hits and taps on to it.
class PlaceShape final : public Shape {
 public:
  /// A placeholder in `cell`, the owner's further cell `placeId`. What the cell held vanishes.
  static Ref<PlaceShape> Create(Ref<Shape> owner, Ref<Slot> cell, int placeId);

  /// The item that it stands for.
  ShapeLease owner;
  /// Which of the owner's further cells it stands in: 0 above, 1 to the right, 2 above that; -1 for none.
  int placeId = -1;

  int GetGoalType() const override { return GoalTypeOf("Place"); }
  Vec2 GetPosition() const override { return owner ? owner->GetPosition() : Shape::GetPosition(); }
  /// It falls only to keep up with its owner.
  bool IsDock() const override;
  bool Use(const Hit& hit) override;
  void Destroy() override;
  void Shake() override;
  /// It has no picture of its own: the owner's covers its cell.
  void InitWithBit(int) override { res.clear(); }

 private:
  void Init(const ShapeSetup& setup) override;
  void OnRemoved() override {}

  int rowsAboveOwner = 0;
};

/// An item of 2 by 2 cells. It lives in the lower left one, and placeholders stand in the others.
class PileItem : public Shape {
 public:
  /// The middle of the block.
  Vec2 GetPosition() const override { return Shape::GetPosition() + Vec2(0.5, 0.5); }
  /// The first time, it also fills the other cells.
  void SetSlot(Ref<Slot> cell, bool updateSortingOrder) override;
  void Shake() override { Wobble(shapeNode); }

 protected:
  /// Call it first from an override.
  void Init(const ShapeSetup& setup) override;
  /// Takes the placeholders away. Call it first from an override.
  void OnRemoved() override;
  virtual void FillPlace();

  /// Above, to the right, and above that, where the board has them.
  Slots cornerSlots;
  /// The placeholders in `cornerSlots`.
  std::vector<ShapeLease> cornerShapes;
};

}  // namespace tovik
