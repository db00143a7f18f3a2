/*
 * Checks, whenever the board comes to rest in an unfinished game, whether to open the window that
 * offers moves for a video.
 */
#include "level_screens/fail/last_moves_offer.h"

#include "ads/rewarded_ad.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/level_state.h"
#include "level_screens/level_scene/end_of_turn.h"
#include "rules/goals/collection_manager.h"

namespace tovik {

TOVIK_COMPONENT(LastMovesOffer);

void LastMovesOffer::OnFallFinish() {
  if (!Game().IsFinish()) OnCheckLastFiveMovesShow();
}

void LastMovesOffer::OnCheckLastFiveMovesShow() {
  const bool isSide = KvConst::isInSideLevel;
  const std::string_view placement = isSide ? KvConst::ADBtnPos::SideLevelLastFive : KvConst::ADBtnPos::MainLastFive;
  const Json config = GetModelData(ModelName::kAdsConfig).Find("displayConfig", "LastFiveConfig", placement);
  // The count must match exactly: with last_moves at 5, a rest at 6 or 4 offers nothing.
  if (!isShow || Game().moveCount != config.GetInt("last_moves")) return;
  if (CollectionManager::Instance()->CheckSuccess() || EndOfTurn::CheckHasFlyObject()) return;
  if (!RewardedAd::IsOffered(placement)) return;

  // Spent only after the checks have passed, so a refused check leaves the offer open for a later
  // rest.
  isShow = false;
  Args args = config.GetInt("hold_time");
  if (isSide) {
    args.Add(placement);
  } else {
    KvConst::AutoShowTovikSkill = true;
  }
  PopupWindow("GameLastFiveADMoves", args);
}

}  // namespace tovik
