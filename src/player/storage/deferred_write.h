#pragma once

#include "engine/scene/timer.h"

namespace tovik {

/// Folds all the saves of one frame into one write after the frame's code, which goes to the disk on a thread of its
/// own. A pending write outlives a scene switch and is done at once, and waits for the disk, when the game pauses or
/// quits or it is flushed. For members of models: it must live as long as the process.
class DeferredWrite {
 public:
  using Write = std::function<void(bool waitsForDisk)>;

  explicit DeferredWrite(Write write);
  DeferredWrite(const DeferredWrite&) = delete;
  DeferredWrite& operator=(const DeferredWrite&) = delete;

  void Request();
  /// Does a pending write now.
  void Flush();

 private:
  Write write;
  Timer timer;
};

}  // namespace tovik
