#pragma once

#include "board/core/slot.h"
#include "level_screens/level_scene/level_topic.h"
#include "level_screens/props/level_props.h"

namespace tovik {

/// What the props do to the board. A use costs no move, and blocks input while it lasts.
class PropStrikes final : public LevelTopic {
 public:
  static bool CheckCanUseProp(LevelProp::Index prop, Ref<Slot> slot);
  /// The cell must have passed the check.
  void Use(LevelProp::Index prop, Ref<Slot> slot);
  bool IsActing() const { return useEnd.IsPending(); }

 private:
  // Each returns how long it takes.
  float UseHammer(Ref<Slot> slot);
  float UseGlove(Ref<Slot> slot);
  float UseAnvil(Ref<Slot> slot);
  float UseShuffle();

  /// Keeps everything from falling from that time on, until the strike is over.
  void HoldBoard(float from);
  void UseStart();
  void UseEnd();

  Timer useEnd;
  /// The holds of the strike under way, which its end lets go of.
  SharedHolds strike;
  /// Uses so far: only the last one's end frees input.
  int uses = 0;
};

}  // namespace tovik
