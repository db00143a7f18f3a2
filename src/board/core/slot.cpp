/*
 * Keeps a cell's item and lock in step with its stored bits, and carries hits to them. `UseShape`
 * offers a hit to the lock first, through `Unlock`, and passes it to the item if that does not
 * spare it. Separately, `SetUpdateState` starts a timer that hands the copies to `OnUpdate`, which
 * counts down and calls `FireNextCopy` for each step. The holds taken at the start stay until that
 * queue runs empty or is stopped.
 */
#include "board/core/slot.h"

#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/level/level.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

/// Before the first step of the queue of copies; a step interval follows it.
constexpr float kBombCopyStart = 0.5f, kRocketCopyStart = 0.3f;
constexpr float kFallingCopyRetry = 0.02f;

}  // namespace

TOVIK_COMPONENT(Slot);

void Slot::OnCreate() {
  _sp = node->GetOrAdd<SpriteRenderer>();
  SetUpdating(false);
}

void Slot::Init(int cellIndex, int column, int row) {
  removeShapes.clear();
  node->SetScale(1);
  index = cellIndex;
  node->name = fmt::format("Slot_{}", index);
  bit = shapeBit = lockBit = 0;
  shape = nullptr;
  moveCount = 0;
  pos = Vec2(column, row);
  isFloor = isNewhand = canUpdate = isFilling = false;
  X = column;
  Y = row;
}

void Slot::SetShape(Ref<Shape> item, bool updateSortingOrder) {
  shape = item;
  if (!item) {
    bit = shapeBit = -1;
    return;
  }
  if (item->node->Parent() != node->Parent()) item->node->SetParent(node->Parent());
  shapeBit = item->bit;
  item->node->SetScale(1);
  item->SetSlot(this, updateSortingOrder);
  bit = shapeBit | lockBit;
}

// Compares by identity, so an item that has already been replaced here does not clear its
// successor.
void Slot::Forget(const Shape& removed) {
  if (shape.Get() == &removed) SetShape(nullptr);
  if (lockNode.Get() == &removed) {
    lockNode = nullptr;
    lockBit = -1;
  }
}

void Slot::RemoveShape() {
  if (!shape) return;
  // The cell is emptied before `Remove` runs, so code reached from there no longer finds the item
  // in it.
  std::exchange(shape, nullptr)->Remove();
  shapeBit = -1;
}

void Slot::ReplaceShape(Ref<Shape> item) {
  RemoveShape();
  SetShape(item);
}

void Slot::ReplaceShape(int itemBit) {
  RemoveShape();
  const Ref<Shape> item = ShapeFactory::GetShape(itemBit);
  if (!item && itemBit != Const::SHAPE_EMPTY) Errors::Record(fmt::format("GetShape::No Shape {:#x}", itemBit));
  SetShape(item);
}

void Slot::SetPlaceShape(Ref<Shape> item) {
  if (shape) shape->node->Destroy();
  SetShape(nullptr);
  SetShape(item);
}

void Slot::SetLockShape(Ref<Shape> lock) {
  lock->node->SetParent(node->Parent());
  lockNode = lock;
  lockBit = Util::LockTypeByBit(lock->bit);
  lock->SetSlot(this, true);
  lock->node->SetLocalZ(-1);
}

void Slot::ReplaceLockShape(int newLockBit) {
  const Ref<Shape> lock = ShapeFactory::GetLockShape(newLockBit);
  if (!lock) return;
  SetLockShape(lock);
  // `SetLockShape` leaves `bit` alone, so the new lock is merged in here.
  bit = shapeBit | Util::LockTypeByBit(newLockBit);
}

void Slot::RemoveLock() {
  if (!lockNode) return;
  // Read before the removal, after which `lockNode` may be cleared. Without this test, a removed
  // bubble would lay itself anew wherever the level has one.
  const bool wasBubble = lockNode->bit == Const::LOCK_BUBBLE;
  lockNode->Remove();
  if (!wasBubble && LevelManager::CurrentLevel().Document().At(X, Y).hasBubble) {
    ReplaceLockShape(Const::LOCK_BUBBLE);
  }
}

bool Slot::UseShape(const Hit& hit) {
  // An empty cell returns before its lock is asked, so a lock without an item takes no hit here.
  if (!shape || Unlock(hit.kind)) return false;
  if (hit.kind == HitKind::MIX) {
    RemoveShape();
    return true;
  }
  shape->isUsing = false;
  return shape->Use(hit);
}

// A bubble takes the hit but lets it through to the item. Any other lock spares the item, even
// when this hit breaks it.
bool Slot::Unlock(HitKind kind) {
  if (!lockNode) return false;
  const bool isBubble = lockNode->bit == Const::LOCK_BUBBLE;
  const bool broke = lockNode->Use({kind, ShapeBit()});
  if (isBubble) return false;
  if (broke) lockBit = -1;
  if (broke && shape) {
    shape->isUsing = false;
    useBy = nullptr;
    if (isFloor && shape->onFloorCanCollect) {
      // The item was spared this frame; its collection is a hit of its own.
      shape->lastFrameCount = 0;
      LevelManager::TryUseShape(this, {HitKind::FLOOR});
    }
  }
  return true;
}

void Slot::SetUsing(Ref<Slot> boosterSlot) {
  if (!shape || shape->IsWall()) return;
  shape->isUsing = true;
  useBy = boosterSlot;
}

MoveHold Slot::RejectsFallInside(std::string_view reason) { return FallManager::Hold(HoldKind::Cell, reason, this); }

void Slot::SetUpdateState(bool run, std::vector<ShapeLease> copies, MoveHold input) {
  startCopies.Cancel();
  if (!run) {
    canUpdate = false;
    SetUpdating(false);
    _removeShapes.clear();
    removeShapes.clear();
    copyInput.Release();
    return copying.Release();
  }
  copyInput = std::move(input);
  const bool bombs = !copies.empty() && copies.front() && copies.front()->typeBit == Const::ITEM_BOMB;
  // The first copy sets the pace for all. Bombs start after 0.5 s and then wait 0.3 s, rockets 0.3
  // s and then 0.5 s, so either way the first copy goes off after about 0.8 s.
  dTime = bombs ? kBombCopyInterval : kRocketCopyInterval;
  // Taken before the hold it replaces lets go, so that the move never seems over in between.
  copying = FallManager::CollectTouchedCube(Touched::Item, "copies", this);
  startCopies = After(bombs ? kBombCopyStart : kRocketCopyStart, [this, copies = std::move(copies)]() mutable {
    delay = dTime;
    isFirst = true;
    _removeShapes = std::move(copies);
    canUpdate = true;
    SetUpdating(true);
  });
}

void Slot::OnUpdate() {
  if (!canUpdate) return SetUpdating(false);
  delay -= Clock::Delta();
  if (delay <= 0) FireNextCopy();
}

void Slot::FireNextCopy() {
  // Copies left from an earlier call stay in front. One that is already queued is not added again,
  // or it would be set off twice.
  if (std::exchange(isFirst, false)) {
    SortTopLeftFirst(_removeShapes);
    for (const ShapeLease& copy : _removeShapes) {
      const bool queued =
          std::ranges::any_of(removeShapes, [&](const ShapeLease& had) { return had.Get() == copy.Get(); });
      if (!queued) removeShapes.push_back(copy);
    }
  }
  // Reached one interval after the last copy was taken, so the move stays open that long. The
  // input hold is moved out first, because stopping the queue would release it before `FreeInput`
  // gets it.
  if (removeShapes.empty()) {
    MoveHold input = std::move(copyInput);
    SetUpdateState(false);
    return FallManager::FreeInput(input);
  }
  delay = dTime;
  Ref<Shape> copy;
  // Passes over copies that are gone or already in use. The `pop_front` also runs after a match,
  // so the chosen copy has left the queue.
  for (; !copy && !removeShapes.empty(); removeShapes.pop_front()) {
    if (const ShapeLease& next = removeShapes.front(); next && !next->isUsing) copy = next.Get();
  }
  // A falling copy goes to the back and the next try comes after 0.02 s, so the others get their
  // turn while it lands.
  if (copy && copy->isFalling) {
    removeShapes.emplace_back(copy);
    delay = kFallingCopyRetry;
  } else if (copy) {
    LevelManager::TryUseShape(copy->slot, {HitKind::ITEM});
  }
}

}  // namespace tovik
