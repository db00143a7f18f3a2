#pragma once

#include "board/core/slot.h"
#include "rules/board/fall_manager.h"
#include "rules/board/level_manager.h"

namespace tovik {

/// An item of the family `Base` that nothing harms, and that is collected when it lands on the floor of its column.
template <class Base>
class FloorItem : public Base {
 public:
  bool Use(const Hit& hit) final {
    if (hit.kind != HitKind::FLOOR || std::exchange(isCollected, true)) return false;
    OnFloor();
    return true;
  }
  void Destroy() final {}

 protected:
  /// Call it first from an override.
  void Init(const ShapeSetup& setup) override {
    Base::Init(setup);
    this->isHinder = true;
    this->CUProp = isCollected = false;
  }

  /// It has arrived, and must see to its removal.
  virtual void OnFloor() = 0;

  /// Stays for the length of a splash, and the move with it.
  void LeaveAfterSplash() {
    this->Later(kSplashTime, [this, splash = Share(FallManager::CollectTouchedCube(Touched::Item, "splash"))] {
      splash->Release();
      this->Remove();
    });
  }

  static constexpr float kSplashTime = 0.3f;

 private:
  void EndFall(float crashSpeed) final {
    // First, so that an item that a lock keeps on the floor comes to rest like any other.
    Base::EndFall(crashSpeed);
    if (this->slot->isFloor) LevelManager::TryUseShape(this->slot, {HitKind::FLOOR});
  }

  bool isCollected = false;
};

}  // namespace tovik
