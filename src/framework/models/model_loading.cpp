/*
 * Collects reads for workers and runs their finishing steps later on the calling thread. Aside
 * starts a work group if none is pending and stores the finishing step; Finish waits for the
 * group, then runs the steps. Both use one Pending without a lock, so they belong on the same
 * thread.
 */
#include "framework/models/model_loading.h"

#include <memory>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/workers.h"

namespace tovik {
namespace {

struct Pending {
  std::unique_ptr<WorkGroup> reads;
  std::vector<std::function<void()>> finishes;
};

Pending& Loading() {
  static auto& pending = *new Pending;
  return pending;
}

}  // namespace

void ModelLoading::Aside(std::function<void()> read, std::function<void()> finish) {
  Pending& pending = Loading();
  if (!pending.reads) pending.reads = std::make_unique<WorkGroup>();
  pending.reads->Add(std::move(read));
  pending.finishes.push_back(std::move(finish));
}

void ModelLoading::Finish() {
  Pending& pending = Loading();
  if (const std::unique_ptr<WorkGroup> reads = std::move(pending.reads)) Guarded("model", [&] { reads->Wait(); });
  // The list is emptied before the first step runs, so a step that calls Aside adds to the next
  // round and does not disturb this loop.
  for (const std::function<void()>& finish : std::exchange(pending.finishes, {})) Guarded("model", finish);
}

}  // namespace tovik
