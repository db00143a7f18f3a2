/*
 * Loads the player's A/B settings from storage or from the shipped configuration, fills in the
 * defaults that stored ones lack, and answers lookups with a fallback where a setting is missing.
 */
#include "player/layers/ab_strategy_model.h"

#include "framework/constants/skin_codes.h"

namespace tovik {

TOVIK_MODEL(ABStrategyModel);

ABStrategyModel::ABStrategyModel() : StoredModel(kName) { Init(); }

void ABStrategyModel::Init() {
  if (!LoadOrSeed("Configs/ABStrategy")) return Save();
  FixDataForOldPlayer();
}

void ABStrategyModel::FixDataForOldPlayer() {
  // The text before and after is compared so that stored settings which already have both keys
  // cause no write.
  const std::string before = data.Dump();
  AddMissing(data, Json::Object({{KvConst::ABStrategyType::ViewSkin, KvConst::kDefaultSkin}, {"can_request", true}}));
  if (data.Dump() != before) Save();
}

std::string ABStrategyModel::GetSkinStr(std::string_view key) const {
  const std::string skin = GetString(key);
  return skin.empty() ? KvConst::kDefaultSkin : skin;
}

void ABStrategyModel::Clear() {
  data = Json::Object();
  Save();
}

int ABStrategyModel::ItemLevel(std::string_view key, int fallback) const {
  const Json level = GetValue("item_level", key);
  return level ? level.GetInt() : fallback;
}

}  // namespace tovik
