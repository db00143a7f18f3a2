#pragma once

#include "framework/views/base_window.h"

namespace tovik {

/// The base of a window that the hall's popup queue waits for. Each showing releases the queue exactly once, however
/// the window is closed: after `Close`, unless the window has taken the release with `KeepQueue`.
class QueuedWindow : public BaseWindow {
 public:
  void Close() override;

 protected:
  /// Closing will not release the queue this time; the first call of the result does. Take it before closing, and hand
  /// it to what follows, such as a flight of coins. Drop it when the next window releases the queue.
  Callback<> KeepQueue();

 private:
  Callback<> keptRelease;
};

}  // namespace tovik
