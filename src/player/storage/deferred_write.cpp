/*
 * Uses one timer as the sole sign of a pending write. `Flush` cancels it before writing, so the
 * same request is not written again later.
 */
#include "player/storage/deferred_write.h"

#include "engine/scene/loop.h"

namespace tovik {

DeferredWrite::DeferredWrite(Write write) : write(std::move(write)) {
  Loop::OnPause().Add(kNoOwner, [this] { Flush(); });
  Loop::OnQuit().Add(kNoOwner, [this] { Flush(); });
}

void DeferredWrite::Request() {
  if (!timer.IsPending()) timer = Timer::Register({.onComplete = [this] { write(false); }, .canCancelByAll = false});
}

void DeferredWrite::Flush() {
  if (!timer.IsPending()) return;
  timer.Cancel();
  write(true);
}

}  // namespace tovik
