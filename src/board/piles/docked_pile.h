#pragma once

#include <set>

#include "board/core/pile_item.h"

namespace tovik {

/// A blocker of 2 by 2 cells that never falls. Its root has an animator.
class DockedPile : public PileItem {
 protected:
  void Bind(Binder& bind) override;
  /// Call it first from an override.
  void Init(const ShapeSetup& setup) override;

  /// Takes a blast unless one from the same cell came in the last `seconds`, so that a booster that crosses several of
  /// the four cells counts once. A blast from nowhere is always taken.
  bool AcceptsOncePerSource(const Hit& hit, float seconds);

  Ref<Animator> ani;

 private:
  /// Cell indexes.
  std::set<int> beAttacked;
};

}  // namespace tovik
