/*
 * Supplies the league's settings from the stored document, or from the shipped ones when that is
 * incomplete, until a complete set comes from the server. Prizes are parsed from the document into
 * a cache, so replacing the document has to be followed by `SetReward`.
 */
#include "player/medal_match/medal_match_config_model.h"

#include "framework/constants/activity_codes.h"
#include "framework/constants/notices/tournaments.h"
#include "framework/framework.h"
#include "player/activity_info/activity_info_model.h"
#include "rules/resources/resource_manager.h"

namespace tovik {
namespace {

// Looks at the length of the lists, not at what they hold. Longer lists pass.
bool IsComplete(const Json& config) {
  const auto has = [&](const char* key, int count) {
    return config.Find(key).IsArray() && config[key].Size() >= count;
  };
  return has("reward", MedalMatchConfigModel::kGifts) && has("gift", MedalMatchConfigModel::kGifts) &&
         has("score", MedalMatchConfigModel::kMedals);
}

}  // namespace

TOVIK_MODEL(MedalMatchConfigModel);

MedalMatchConfigModel::MedalMatchConfigModel() : StoredModel(kName) {
  data = LoadStored(kName);
  if (!IsComplete(data)) data = ResourceManager::LoadConfig("Configs/MedalMatchConfig");
  Save();
  SetReward();
  Listen(NOTICE_MEDAL_MATCH_CONFIG_BACK, &MedalMatchConfigModel::OnConfigBack);
}

std::vector<PropInfo> MedalMatchConfigModel::GetReward(int gift) const {
  if (!reward) SetReward();
  // `reward` is still unset if the document names too few gifts.
  if (!reward || gift < 0 || gift >= kGifts) return {};
  return reward->at(static_cast<size_t>(gift));
}

void MedalMatchConfigModel::SetReward() const {
  const Json gifts = GetValue("reward");
  // Returns before the cache is touched, so prizes built earlier stay.
  if (gifts.Size() < kGifts) return;
  reward.emplace();
  for (int gift = 0; gift < kGifts; ++gift) (*reward)[static_cast<size_t>(gift)] = PropInfo::ListFromJson(gifts[gift]);
}

bool MedalMatchConfigModel::CheckIsInMatch() const {
  const Json league = ActivityInfoModel::Instance().GetData(KvConst::ActivityKey::leagueMatch);
  return league.GetInt("status") == KvConst::MatchStatus::rank;
}

void MedalMatchConfigModel::SetHasShowLockBtn(bool value) {
  data.Set("hasShowLockBtn", value);
  Save();
}

void MedalMatchConfigModel::OnConfigBack(const Json& config) {
  if (!IsComplete(config)) return;
  // Has to precede `SetReward`, which reads the document and not `config`.
  data = config.Clone();
  SetReward();
  Save();
}

}  // namespace tovik
