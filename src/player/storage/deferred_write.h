#pragma once

#include "engine/scene/timer.h"

namespace tovik {

/// Folds all the saves of one frame into one write after the frame's code. A pending write outlives a scene switch and
/// is done at once when the game pauses or quits. For members of models: it must live as long as the process.
class DeferredWrite {
 public:
  explicit DeferredWrite(Action write);
  DeferredWrite(const DeferredWrite&) = delete;
  DeferredWrite& operator=(const DeferredWrite&) = delete;

  void Request();
  /// Does a pending write now.
  void Flush();

 private:
  Action write;
  Timer timer;
};

}  // namespace tovik
