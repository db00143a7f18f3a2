/*
 * Ties the fields that a template may set to their names in it; LevelName is left out, since
 * OnCreate fills it from the node.
 */
#include "idle/site/idle_level_data.h"

namespace tovik {

TOVIK_COMPONENT(IdleLevelData);

void IdleLevelData::Bind(Binder& bind) {
  bind("LevelId", LevelId);
  bind("PartsCount", PartsCount);
  bind("ChunkSize", ChunkSize);
  bind("StagePerPart", StagePerPart);
  bind("Name", Name);
}

}  // namespace tovik
