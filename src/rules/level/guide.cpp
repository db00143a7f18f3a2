#include "rules/level/guide.h"

#include "engine/core/files.h"
#include "framework/constants/level_state.h"
#include "rules/resources/resource_manager.h"

namespace tovik {
namespace {

Json texts;

}  // namespace

void Guide::Init() {
  const std::string& folder = KvConst::ServerLevelDataDir;
  texts = folder.empty() ? Json() : Json::TryParse(ReadFile(folder + "Guide.json").value_or(""));
  if (!texts.IsObject()) texts = ResourceManager::LoadConfig("Configs/Guide");
}

const Json& Guide::Data() {
  if (!texts) Init();
  return texts;
}

void Guide::SetData(Json table) { texts = std::move(table); }

}  // namespace tovik
