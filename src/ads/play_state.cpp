/*
 * Answers each question by reading the models and global flags at the moment of the call, and
 * keeps no state of its own. Where absence matters to the caller, a missing model gives an empty
 * optional; the other answers are plain values.
 */
#include "ads/play_state.h"

#include "framework/constants/codes.h"
#include "framework/constants/level_state.h"
#include "framework/constants/prop_codes.h"
#include "framework/models/model_manager.h"
#include "player/layers/layer_config_model.h"
#include "player/master_match/master_match_helper.h"
#include "player/running/game_running_data.h"
#include "rules/level/level_loader.h"

namespace tovik {
namespace {

// A null model gives an empty optional, which callers can tell from a model whose text is blank.
std::optional<std::string> TextOf(std::string_view modelName, const char* key) {
  const BaseModel* model = GetModel(modelName);
  return model ? std::optional(model->GetString(key)) : std::nullopt;
}

}  // namespace

std::optional<int> PlayState::CurrentLevel() {
  const BaseModel* player = GetModel(ModelName::kUserInfo);
  // Empty means that the level is not known yet, which differs from level 0:
  // `AdGates::CheckCanLoadAd` tests only whether there is a value.
  return player ? std::optional(player->GetInt("server", "currentLevel")) : std::nullopt;
}

// Being plain numbers, these can't tell a missing model from a real 0.
int PlayState::UserId() { return GetModelData(ModelName::kUserInfo).GetInt("userId"); }
int PlayState::Coins() { return GetModelData(ModelName::kUserInfo).GetInt("server", "items", KvConst::PROP_ID::COIN); }
int PlayState::MaxLives() { return KvConst::HeartData::MaxHeart; }

bool PlayState::IsInSideLevel() { return KvConst::isInSideLevel; }
int PlayState::SideLevelIndex() { return KvConst::sideLevelIndex; }
int PlayState::MasterStage() { return GetModelData(ModelName::kMasterMatch).GetInt("stage"); }

// The model is looked up first, so that `Instance` is not reached before there is one.
bool PlayState::IsGaming() { return FindModel<GameRunningData>() && GameRunningData::Instance().isGaming; }
bool PlayState::IsInMasterMatch() { return GetModel(ModelName::kMasterMatch) && MasterMatchHelper::isPlayMaster(); }
// Without level data there is no name to ask for, so analytics get this fixed word.
std::string PlayState::LevelName() { return LevelLoader::level.data ? LevelLoader::level.Name() : "noLevel"; }
std::string PlayState::LevelVersion() { return LevelLoader::level.Version(); }

std::optional<bool> PlayState::ShopType() {
  const LayerConfigModel* layer = FindModel<LayerConfigModel>();
  return layer ? std::optional(layer->ShopType()) : std::nullopt;
}

std::optional<std::string> PlayState::StrategySerial() { return TextOf(ModelName::kABStrategy, "sn"); }
std::optional<std::string> PlayState::AdSerial() { return TextOf(ModelName::kAdsConfig, "ad_sn"); }

}  // namespace tovik
