#include "rules/difficulty/difficult_config_model.h"

#include "engine/core/assets.h"
#include "engine/storage/store.h"
#include "framework/models/model_manager.h"

namespace tovik {

TOVIK_MODEL(DifficultConfigModel);
TOVIK_MODEL(DayDifficultConfigModel);

DifficultyDocument::DifficultyDocument(std::string_view name, std::string_view shippedPath)
    : BaseModel(name), shippedPath(shippedPath) {
  data = Json::TryParse(Store::GetString(name));
  if (data.IsObject()) return;
  data = Shipped().Set("version", "default");
  Save();
}

Json DifficultyDocument::Shipped() const {
  return Json::Parse(Assets::Read(fmt::format("{}.json", shippedPath)).value_or(""));
}

void DifficultyDocument::Save() const {
  if (!data) return;
  Store::SetString(ProxyName(), data.Dump());
  Store::Flush();
}

Json DifficultConfigModel::DreamConfig() const {
  const Json section = data.Find("diff_dream_config");
  return section ? section : Shipped()["diff_dream_config"];
}

}  // namespace tovik
