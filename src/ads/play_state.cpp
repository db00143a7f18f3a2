#include "ads/play_state.h"

#include "framework/constants/codes.h"
#include "framework/constants/kv_const.h"
#include "framework/models/model_manager.h"

namespace tovik {
namespace {

std::optional<std::string> TextOf(std::string_view modelName, const char* key) {
  const BaseModel* model = FindModel(modelName);
  return model ? std::optional(model->GetString(key)) : std::nullopt;
}

}  // namespace

std::optional<int> PlayState::CurrentLevel() {
  const BaseModel* player = FindModel(ModelName::kUserInfo);
  return player ? std::optional(player->GetInt("server", "currentLevel")) : std::nullopt;
}

int PlayState::UserId() { return GetModelData(ModelName::kUserInfo).GetInt("userId"); }
int PlayState::Coins() { return GetModelData(ModelName::kUserInfo).GetInt("server", "items", KvConst::PROP_ID::COIN); }
int PlayState::MaxLives() { return KvConst::HeartData::MaxHeart; }

bool PlayState::IsInSideLevel() { return KvConst::isInSideLevel; }
int PlayState::SideLevelIndex() { return KvConst::sideLevelIndex; }
int PlayState::MasterStage() { return GetModelData(ModelName::kMasterMatch).GetInt("stage"); }

// TODO(ads): read these from the models.
bool PlayState::IsGaming() { return false; }
bool PlayState::IsInMasterMatch() { return false; }
std::string PlayState::LevelName() { return "noLevel"; }
std::string PlayState::LevelVersion() { return "null"; }
std::optional<bool> PlayState::ShopType() { return {}; }

std::optional<std::string> PlayState::StrategySerial() { return TextOf(ModelName::kABStrategy, "sn"); }
std::optional<std::string> PlayState::AdSerial() { return TextOf(ModelName::kAdsConfig, "ad_sn"); }

}  // namespace tovik
