#pragma once

#include <vector>

#include "board/core/shape.h"
#include "rules/board/move_hold.h"

namespace tovik {

class Slot;
using Slots = std::vector<Ref<Slot>>;

/// One cell of the board. It holds at most one item and one lock, and owns neither. Row 0 is at the bottom.
class Slot final : public Component {
  friend class Shape;
  friend class FallManager;

  /// The holds that keep items out, counted by the fall manager.
  int _canItemsFallInside = 0;

 public:
  /// Empty, at that place in the grid.
  void Init(int cellIndex, int column, int row);

  /// Whatever it holds stays, and it is not refilled.
  bool _isDock = false;
  /// The copies handed over by `SetUpdateState`, until the queue's first step takes them in.
  std::vector<ShapeLease> _removeShapes;
  /// Added on creation; nothing draws with it.
  Ref<SpriteRenderer> _sp;
  /// The neighbours in the column, holes included.
  Ref<Slot> above, below;
  /// The item's bit with the lock's as of the last `SetShape`; -1 once emptied. Its lock may have changed since:
  /// `Bit()` gives the cell as it is.
  int bit = 0;
  /// The cell's frame.
  Ref<Node> border;
  /// The queue of copies runs.
  bool canUpdate = false;
  /// Seconds until the queue's next step.
  float delay = 0;
  /// Seconds between two steps of the queue.
  float dTime = kRocketCopyInterval;
  /// The nearest cell below that is not a hole.
  Ref<Slot> firstBottomExist;
  int index = 0;
  /// A random pick has taken it; the picker clears this when its effect has landed.
  bool isChoose = false;
  /// A cage or a wall lies over it.
  bool isCovered = false;
  /// The highest cell of the column that is not a hole: new items enter here.
  bool isFilling = false;
  /// The queue's next step must first sort the copies and take them in.
  bool isFirst = true;
  /// The lowest cell of the column that is not a hole.
  bool isFloor = false;
  /// Cleared by `Init`.
  bool isNewhand = false;
  /// Unused: `IsWall()` asks the item.
  bool isWall = false;
  /// The lock's kind as it was laid; 0 after `Init`, -1 once removed. `LockBit()` gives the lock as it is.
  int lockBit = 0;
  /// Read these freely; change them only through the functions below.
  Ref<Shape> lockNode;
  /// A bubble is on its way here.
  bool lockUsing = false;
  /// Cleared by `Init`.
  int moveCount = 0;
  /// Unused: the node is named for the index.
  std::string name;
  /// The column and the row.
  Vec2 pos;
  /// The copies still to be set off.
  std::deque<ShapeLease> removeShapes;
  Ref<Shape> shape;
  /// The item's bit as it was put in; 0 after `Init`, -1 once emptied. `ShapeBit()` gives the item as it is.
  int shapeBit = 0;
  /// The cell of the booster that claimed the item.
  Ref<Slot> useBy;
  int X = 0, Y = 0;

  /// In the world.
  Vec3 Position() const { return node->Position(); }
  /// -1 when empty.
  int ShapeBit() const { return shape ? shape->bit : -1; }
  /// The lock's kind without its layers; 0 without a lock.
  int LockBit() const { return lockNode ? Util::LockTypeByBit(lockNode->bit) : 0; }
  /// The item's bit with the lock's; -1 when empty.
  int Bit() const { return ShapeBit() | LockBit(); }
  bool IsEmpty() const { return !shape; }
  bool IsDock() const { return _isDock || (shape && shape->IsDock()); }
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
  void SetSlotDock(bool docked) { _isDock = docked; }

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
  static constexpr float kBombCopyInterval = 0.3f, kRocketCopyInterval = 0.5f;

  void OnCreate() override;
  void OnUpdate() override;
  void Forget(const Shape& removed);
  /// One step of the queue of copies.
  void FireNextCopy();

  /// The move goes on while copies are set off, and input may stay blocked.
  MoveHold copying, copyInput;
  Timer startCopies;
};

}  // namespace tovik
