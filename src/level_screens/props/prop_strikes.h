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

  /// Keeps everything from falling between these two times.
  void HoldBoard(float from, float until);
  void UseStart();
  void UseEnd();

  Timer useEnd;
};

}  // namespace tovik
