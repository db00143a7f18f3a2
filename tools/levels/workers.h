#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "tools/levels/level_id.h"

namespace tovik::levels {

/// How many levels are worked on at once; by default one on each core.
void SetWorkerCount(size_t count);

/// Runs `job` for each level on all workers, showing progress, and gives the results in order. The game is full of
/// statics, so each job has a forked process to itself; that also makes its result independent of the others. The
/// result of a job that throws or crashes is {"error": reason}, which is also printed.
std::vector<Json> ForEachLevel(const std::vector<LevelId>& ids, std::string_view activity,
                               const std::function<Json(LevelId)>& job);

}  // namespace tovik::levels
