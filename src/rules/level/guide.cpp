/*
 * Keeps one table of tutorial texts for the whole program, loaded when it is first read or
 * replaced from outside.
 */
#include "rules/level/guide.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "framework/constants/level_state.h"
#include "rules/resources/resource_manager.h"

namespace tovik {
namespace {

/// The tutorial texts by key.
Json data;

}  // namespace

void Guide::Init() {
  const std::string& folder = KvConst::ServerLevelDataDir;
  const std::optional<std::string> downloaded = folder.empty() ? std::nullopt : ReadFile(folder + "Guide.json");
  data = downloaded ? Json::TryParse(*downloaded) : Json();
  // A download that does not parse to an object is logged, and the next step then falls back to
  // the shipped table.
  if (downloaded && !data.IsObject()) DevLog::Write(" guide json is error:: " + *downloaded);
  if (!data.IsObject()) data = ResourceManager::LoadConfig("Configs/Guide");
}

const Json& Guide::Data() {
  if (!data) Init();
  return data;
}

void Guide::Data(Json table) { data = std::move(table); }

}  // namespace tovik
