#include "level_screens/level_scene/level_offers.h"

#include "ads/rewarded_ad.h"
#include "rules/level/level.h"
#include "rules/mascot/tovik_skill_collect.h"

namespace tovik {
namespace {

constexpr int kSurpriseBoxMove = 5;

Json DisplayConfig(std::string_view block, std::string_view placement) {
  return GetModelData(ModelName::kAdsConfig).Find("displayConfig", block, placement);
}

bool IsDrawn(std::string_view placement, const Json& config) {
  const float rate = config.GetFloat("rate");
  return rate > 0 && RewardedAd::IsOffered(placement) && Random().Float() <= rate;
}

}  // namespace

TOVIK_COMPONENT(LevelOffers);

void LevelOffers::OnSceneInit() {
  if (KvConst::isInSideLevel) return TovikSkillCollect::Init(Game().level->data.Find("TovikSkill"));

  const Json config = DisplayConfig("TovikSkillConfig", KvConst::ADBtnPos::MainTovikSkill);
  hasTovikSkillInLevel = IsDrawn(KvConst::ADBtnPos::MainTovikSkill, config);
  if (!hasTovikSkillInLevel) return TovikSkillCollect::Init({});
  TovikSkillCollect::Init(Json::Object({{"ReadyCount", config.GetInt("ReadyCount")},
                                        {"ReleaseCount", config.GetInt("ReleaseCount")},
                                        {"LevelCount", config.GetInt("levelcount")},
                                        {"BombType", static_cast<int>(Const::TovikSkillType::DIAMOND_3)},
                                        {"GoalName", "coloredcubegoal"}}));
}

void LevelOffers::OnMovesSpent() {
  if (Game().MovesUsed() != kSurpriseBoxMove) return;
  const bool isSide = KvConst::isInSideLevel;
  const auto placement = isSide ? KvConst::ADBtnPos::SideLevelSurpriseBox : KvConst::ADBtnPos::MainSurpriseBox;
  if (!IsDrawn(placement, DisplayConfig("SurpriseBoxConfig", placement))) return;
  (isSide ? KvConst::SideSurprisedBoxSwitch : KvConst::MainSurprisedBoxSwitch) = 1;
  PopupWindow("ADSurBoxWindow");
}

}  // namespace tovik
