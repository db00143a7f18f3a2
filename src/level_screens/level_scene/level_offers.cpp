/*
 * Draws each offer by chance, from a rate in the advertisement configuration, and lets the offers
 * exclude one another. The skill is settled before the board is built and its result is kept in
 * `hasTovikSkillInLevel`; the later offers hang on the number of moves used.
 */
#include "level_screens/level_scene/level_offers.h"

#include "ads/rewarded_ad.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/level_state.h"
#include "level_screens/ad_plane/ad_plane_btn.h"
#include "level_screens/surprise_box/surprise_box.h"
#include "rules/level/level.h"
#include "rules/mascot/tovik_skill_collect.h"

namespace tovik {
namespace {

constexpr int kSurpriseBoxMove = 5, kPlaneMove = 6;

Json DisplayConfig(std::string_view block, std::string_view placement) {
  return GetModelData(ModelName::kAdsConfig).Find("displayConfig", block, placement);
}

bool IsDrawn(std::string_view placement, const Json& config) {
  // A rate of 0 is ruled out first, since a draw of exactly 0 would pass the `<=`.
  const float rate = config.GetFloat("rate");
  return rate > 0 && RewardedAd::IsOffered(placement) && Random().Float() <= rate;
}

}  // namespace

TOVIK_COMPONENT(LevelOffers);

void LevelOffers::OnSceneInit() { InitTovikSkill(); }

void LevelOffers::InitTovikSkill() {
  if (KvConst::isInSideLevel) return TovikSkillCollect::Init(Game().level->data.Find("TovikSkill"));

  const Json config = DisplayConfig("TovikSkillConfig", KvConst::ADBtnPos::MainTovikSkill);
  hasTovikSkillInLevel = !Game().isRobotPlaying && IsDrawn(KvConst::ADBtnPos::MainTovikSkill, config);
  // The empty configuration is still handed over, so `TovikSkillCollect` is initialised in levels
  // without the skill as well.
  if (!hasTovikSkillInLevel) return TovikSkillCollect::Init({});
  TovikSkillCollect::Init(Json::Object({{"ReadyCount", config.GetInt("ReadyCount")},
                                        {"ReleaseCount", config.GetInt("ReleaseCount")},
                                        {"LevelCount", config.GetInt("levelcount")},
                                        {"BombType", static_cast<int>(Const::TovikSkillType::DIAMOND_3)},
                                        {"GoalName", "coloredcubegoal"}}));
}

void LevelOffers::OnMovesSpent() {
  if (Game().isRobotPlaying) return;
  // Granted moves don't shift this count, because they raise both totals: 20 granted with 15 left
  // is 5 used, and so is 25 with 20 left.
  if (Game().MovesUsed() == kSurpriseBoxMove) OfferSurpriseBox();
  if (Game().MovesUsed() == kPlaneMove) InitAdPlane();
}

void LevelOffers::OfferSurpriseBox() {
  if (!IsDrawn(SurpriseBox::Placement(), DisplayConfig("SurpriseBoxConfig", SurpriseBox::Placement()))) return;
  SurpriseBox::Switch() = SurpriseBox::kOffered;
  PopupWindow("ADSurBoxWindow");
}

void LevelOffers::InitAdPlane() {
  const Json config = DisplayConfig("LittlePlaneConfig", ADPlaneBtn::Placement());
  // The box has its turn one move earlier, so its switch already shows the outcome here. The draw
  // comes last and is skipped when another offer rules the plane out.
  if (SurpriseBox::Switch() != 0 || hasTovikSkillInLevel || !IsDrawn(ADPlaneBtn::Placement(), config)) return;
  Game().canvas->GetInChildren<ADPlaneBtn>()->Init(config.GetInt("levelcount"));
}

}  // namespace tovik
