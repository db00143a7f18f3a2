/*
 * Binds the animator that the docked blockers share and lets each cell's blast through once per
 * interval.
 */
#include "board/piles/docked_pile.h"

#include "board/core/slot.h"

namespace tovik {

void DockedPile::Bind(Binder& bind) {
  PileItem::Bind(bind);
  bind.Own(ani);
}

void DockedPile::Init(const ShapeSetup& setup) {
  PileItem::Init(setup);
  _isDock = true;
}

bool DockedPile::AcceptsOncePerSource(const Hit& hit, float seconds) {
  if (!hit.IsBlast()) return false;
  if (!hit.bySlot) return true;
  const int source = hit.bySlot->index;
  // A repeated blast fails here, before `Later`, so it does not lengthen the wait.
  if (!beAttacked.insert(source).second) return false;
  Later(seconds, [this, source] { beAttacked.erase(source); });
  return true;
}

}  // namespace tovik
