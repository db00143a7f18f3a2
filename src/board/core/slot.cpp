#include "board/core/slot.h"

#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"
#include "rules/level/level.h"
#include "rules/resources/shape_factory.h"

namespace tovik {
namespace {

constexpr float kFirstCopyDelay = 0.8f;
constexpr float kBombCopyInterval = 0.3f, kRocketCopyInterval = 0.5f;
constexpr float kFallingCopyRetry = 0.02f;

}  // namespace

TOVIK_COMPONENT(Slot);

void Slot::Init(int cellIndex, int column, int row) {
  index = cellIndex;
  X = column;
  Y = row;
  node->name = fmt::format("Slot_{}", index);
}

void Slot::SetShape(Ref<Shape> item, bool updateSortingOrder) {
  shape = item;
  if (!item) return;
  if (item->node->Parent() != node->Parent()) item->node->SetParent(node->Parent());
  item->node->SetScale(1);
  item->SetSlot(this, updateSortingOrder);
}

void Slot::Forget(const Shape& removed) {
  if (shape.Get() == &removed) shape = nullptr;
  if (lockNode.Get() == &removed) lockNode = nullptr;
}

void Slot::RemoveShape() {
  if (shape) std::exchange(shape, nullptr)->Remove();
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
  SetShape(item);
}

void Slot::SetLockShape(Ref<Shape> lock) {
  lockNode = lock;
  lock->node->SetParent(node->Parent());
  lock->SetSlot(this, true);
  lock->node->SetLocalZ(-1);
}

void Slot::ReplaceLockShape(int lockBit) {
  if (const Ref<Shape> lock = ShapeFactory::GetLockShape(lockBit)) SetLockShape(lock);
}

void Slot::RemoveLock() {
  if (!lockNode) return;
  const bool wasBubble = lockNode->bit == Const::LOCK_BUBBLE;
  lockNode->Remove();
  if (!wasBubble && LevelManager::CurrentLevel().Document().At(X, Y).hasBubble) {
    ReplaceLockShape(Const::LOCK_BUBBLE);
  }
}

bool Slot::UseShape(const Hit& hit) {
  if (!shape || Unlock(hit.kind)) return false;
  if (hit.kind == HitKind::MIX) {
    RemoveShape();
    return true;
  }
  shape->isUsing = false;
  return shape->Use(hit);
}

bool Slot::Unlock(HitKind kind) {
  if (!lockNode) return false;
  const bool isBubble = lockNode->bit == Const::LOCK_BUBBLE;
  const bool broke = lockNode->Use({kind, ShapeBit()});
  if (isBubble) return false;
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
  nextCopy.Cancel();
  if (!run) {
    removeShapes.clear();
    copyInput.Release();
    return copying.Release();
  }
  copyInput = std::move(input);
  const bool bombs =
      std::ranges::any_of(copies, [](const ShapeLease& copy) { return copy && copy->typeBit == Const::ITEM_BOMB; });
  dTime = bombs ? kBombCopyInterval : kRocketCopyInterval;
  // Taken before the hold it replaces lets go, so that the move never seems over in between.
  copying = FallManager::CollectTouchedCube(Touched::Item, "copies", this);
  nextCopy = After(kFirstCopyDelay, [this, copies = std::move(copies)]() mutable {
    SortTopLeftFirst(copies);
    removeShapes.insert(removeShapes.end(), copies.begin(), copies.end());
    FireNextCopy();
  });
}

void Slot::FireNextCopy() {
  if (removeShapes.empty()) {
    MoveHold input = std::move(copyInput);
    SetUpdateState(false);
    return FallManager::FreeInput(input);
  }
  Ref<Shape> copy;
  for (; !copy && !removeShapes.empty(); removeShapes.pop_front()) {
    if (const ShapeLease& next = removeShapes.front(); next && !next->isUsing) copy = next.Get();
  }
  const bool mustWait = copy && copy->isFalling;
  nextCopy = After(mustWait ? kFallingCopyRetry : dTime, [this] { FireNextCopy(); });
  if (mustWait) {
    removeShapes.emplace_back(copy);
  } else if (copy) {
    LevelManager::TryUseShape(copy->slot, {HitKind::ITEM});
  }
}

}  // namespace tovik
