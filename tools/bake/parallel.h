#pragma once

#include <cstddef>
#include <functional>

namespace tovik::bake {

/// Calls `job` with each index below `count`, on all processors. If jobs throw, the others still run, and one
/// exception then carries every different message, so that a single build shows all the faults.
void ParallelFor(size_t count, const std::function<void(size_t)>& job);

}  // namespace tovik::bake
