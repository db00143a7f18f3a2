#pragma once

#include "framework/views/view_component.h"

namespace tovik {

/// The scene that plays a level, as far as the rules and the items ask of it. The level scene derives from it.
class LevelPlay : public ViewComponent {
 public:
  /// The running level's: none outside a level, and none from the moment that it is being left.
  static inline Ref<LevelPlay> running;

  /// From the moment that it is being left, which is before its scene goes: what it had put off then acts no more.
  bool IsBeingLeft() const { return running.Get() != this; }

  /// The banner with the goals is showing, before play begins.
  virtual bool IsIntroShowing() const = 0;

  /// The level has been won or lost.
  bool isFinish = false;
  /// The automatic player plays; tutorials and decoration are skipped.
  bool isRobotPlaying = false;
};

}  // namespace tovik
