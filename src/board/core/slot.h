#pragma once

#include <vector>

#include "board/core/shape.h"
#include "rules/board/move_hold.h"

namespace tovik {

class Slot;
using Slots = std::vector<Ref<Slot>>;

/// One cell of the board. It holds at most one item and one lock, and owns neither. Row 0 is at the bottom.
class Slot final : public Component {
 public:
  void Init(int cellIndex, int column, int row);

  int index = 0, X = 0, Y = 0;
  /// Read these freely; change them only through the functions below.
  Ref<Shape> shape, lockNode;

  /// The neighbours in the column, holes included.
  Ref<Slot> above, below;
  /// The nearest cell below that is not a hole.
  Ref<Slot> firstBottomExist;
  /// The lowest and the highest cell of the column that are not holes.
  bool isFloor = false, isFilling = false;

  /// Whatever it holds stays, and it is not refilled.
  bool isDock = false;
  /// A cage or a wall lies over it.
  bool isCovered = false;
  /// A random pick has taken it; the picker clears this when its effect has landed.
  bool isChoose = false;
  /// A bubble is on its way here.
  bool lockUsing = false;
  /// The cell of the booster that claimed the item.
  Ref<Slot> useBy;

  /// In the world.
  Vec3 Position() const { return node->Position(); }
  /// -1 when empty.
  int ShapeBit() const { return shape ? shape->bit : -1; }
  /// The lock's kind without its layers; 0 without a lock.
  int LockBit() const { return lockNode ? Util::LockTypeByBit(lockNode->bit) : 0; }
  /// The item's bit with the lock's; -1 when empty.
  int Bit() const { return ShapeBit() | LockBit(); }
  bool IsEmpty() const { return !shape; }
  bool IsDock() const { return isDock || (shape && shape->IsDock()); }
  bool IsWall() const { return shape && shape->IsWall(); }
  bool IsHinder() const { return shape && shape->isHinder; }
  bool IsNormalItem() const { return Util::BitIsNormalItem(ShapeBit()); }
  bool IsBall() const { return Util::BitIsCube(ShapeBit()); }
  bool IsUsing() const { return shape && shape->isUsing; }
  bool IsLock() const { return !!lockNode; }
  /// It holds an item that a random pick may take: anything that stands still, and blockers, boosters and cubes even
  /// as they fall.
  bool CanPick() const { return shape && (shape->isHinder || IsNormalItem() || IsBall() || !shape->isFalling); }
  /// Whatever it holds may wobble when tapped.
  bool IsCanShake() const { return true; }
  /// Its item stays and it is not refilled, or that ends.
  void SetSlotDock(bool docked) { isDock = docked; }

  // Items.
  /// Puts `item` (or nothing) here and at the cell's position. The item that was here is not removed.
  void SetShape(Ref<Shape> item, bool updateSortingOrder = true);
  void RemoveShape();
  void ReplaceShape(Ref<Shape> item);
  /// With a new item of that bit; the cell stays empty if there is no such kind.
  void ReplaceShape(int itemBit);
  /// Puts `item` here; what was here vanishes without any effect or credit.
  void SetPlaceShape(Ref<Shape> item);

  // Locks.
  void SetLockShape(Ref<Shape> lock);
  /// Lays a new lock of that bit, if there is such a kind.
  void ReplaceLockShape(int lockBit);
  /// A bubble that the level put beneath a cage or a wall appears now.
  void RemoveLock();

  // Hits. Everything but the cell's own merges goes through `LevelManager::TryUseShape`.
  /// The lock takes the hit first. True when the item was used.
  bool UseShape(const Hit& hit);
  /// Hands the hit to the lock. True when that spares the item.
  bool Unlock(HitKind kind);
  /// Claims the item for the booster of that cell, so that other boosters pass it by.
  void SetUsing(Ref<Slot> boosterSlot);

  // Nothing falls into the cell while a hold that `RejectsFallInside` gave is kept.
  MoveHold RejectsFallInside(std::string_view reason);
  /// Lets go of such a hold before it is destroyed; a second time does nothing.
  static void AcceptsFallInside(MoveHold& hold) { hold.Release(); }
  bool CanFallIn() const { return _canItemsFallInside == 0; }

  /// Sets `copies` off one by one, holding the move open, and keeping `input`, until the last; or stops doing so.
  void SetUpdateState(bool run, std::vector<ShapeLease> copies = {}, MoveHold input = {});

  // Merges, called on every cell of the tapped group with the tapped cell last. `stopped` keeps the falls paused.
  /// Slides this cell's cube into `targetSlot`; the target makes the booster that its cube's hint names and lets go of
  /// `stopped`. The group is not read.
  void MixShape(Ref<Slot> targetSlot, const Slots& group, SharedHolds stopped);
  /// Slides this cell's booster into `targetSlot`. When the last cell of `group`, which is sorted strongest first, has
  /// arrived, the first two boosters combine and the others are removed for their scores.
  void MixItem(Ref<Slot> targetSlot, const Slots& group, SharedHold stopped);
  /// The 0.3 s slide of `object`, straightened, into `targetSlot`: a pause when that is this cell.
  Tween GetMixAction(Ref<Slot> targetSlot, Ref<Node> object);

 private:
  friend class Shape;
  friend class FallManager;

  void Forget(const Shape& removed);
  void FireNextCopy();

  /// The holds that keep items out, counted by the fall manager.
  int _canItemsFallInside = 0;
  /// The move goes on while copies are set off, and input may stay blocked.
  MoveHold copying, copyInput;
  std::deque<ShapeLease> removeShapes;
  float dTime = 0;
  Timer nextCopy;
};

}  // namespace tovik
