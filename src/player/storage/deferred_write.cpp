#include "player/storage/deferred_write.h"

#include "engine/scene/loop.h"

namespace tovik {

DeferredWrite::DeferredWrite(Action write) : write(std::move(write)) {
  Loop::OnPause().Add(kNoOwner, [this] { Flush(); });
  Loop::OnQuit().Add(kNoOwner, [this] { Flush(); });
}

void DeferredWrite::Request() {
  if (!timer.IsPending()) timer = Timer::Register({.onComplete = write, .canCancelByAll = false});
}

void DeferredWrite::Flush() {
  if (!timer.IsPending()) return;
  timer.Cancel();
  write();
}

}  // namespace tovik
