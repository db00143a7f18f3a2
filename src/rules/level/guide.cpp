#include "rules/level/guide.h"

#include "engine/core/assets.h"
#include "engine/core/files.h"
#include "framework/constants/kv_const.h"

namespace tovik {
namespace {

Json texts;

}  // namespace

void Guide::Init() {
  const std::string& folder = KvConst::ServerLevelDataDir;
  texts = folder.empty() ? Json() : Json::TryParse(ReadFile(folder + "Guide.json").value_or(""));
  if (!texts.IsObject()) texts = Json::Parse(Assets::Read("Configs/Guide.json").value_or(""));
}

const Json& Guide::Data() {
  if (!texts) Init();
  return texts;
}

void Guide::SetData(Json table) { texts = std::move(table); }

}  // namespace tovik
