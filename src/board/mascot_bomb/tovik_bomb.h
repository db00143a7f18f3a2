#pragma once

#include "board/core/slot.h"

namespace tovik {

/// The bomb that the mascot throws. It strikes a diamond of 13 cells as a prop would.
class TovikBomb : public Component {
 public:
  /// From the pool; the thrower recycles its node.
  static Ref<TovikBomb> Create(Const::TovikSkillType type);

  /// Blasts around `centre`, lets the fall manager have that cell back and releases input.
  /// Blows up around `centre`, letting go of `aimed`, the hold on the cell that it was thrown at, first.
  void Dudur(Ref<Slot> centre, MoveHold& aimed) const;

 private:
  virtual Slots GetDudurSlots(Ref<Slot> centre) const;
};

}  // namespace tovik
