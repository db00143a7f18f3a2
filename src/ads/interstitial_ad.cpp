#include "ads/interstitial_ad.h"

#include "ads/analytics/bi_client_log.h"
#include "ads/config/insert_ad_config_model.h"
#include "ads/vexra_controller.h"
#include "framework/constants/notices.h"
#include "framework/framework.h"

namespace tovik {

InterstitialAd::Outcome InterstitialAd::Play(Owner owner) const {
  VexraController& ads = VexraController::Instance();
  if (!ads.CheckCanShowADForInsert(placement)) return Outcome::NotDue;
  BIClientLog::GOTO_PLAY_INSERT(window);
  if (ads.PlayInterstitial() != VexraErrorType::None) {
    BIClientLog::PLAY_AD_FAIL("mainFailGameWindow");
    return Outcome::Refused;
  }
  InsertAdConfigModel::Instance().AfterPlayProcessData(placement);

  const auto answer = [action = onAnswer] {
    if (action) action();
  };
  RegisterListener(NOTICE_VEXRA_INTERSTITIAL_SUCCESS, owner, answer);
  RegisterListener(NOTICE_VEXRA_INTERSTITIAL_FAIL, owner, answer);
  RegisterListener(NOTICE_VEXRA_INTERSTITIAL_CLOSE, owner, [answer, name = closeWindow.empty() ? window : closeWindow] {
    BIClientLog::PLAY_INSERT_CLOSE(name);
    answer();
  });
  return Outcome::Playing;
}

}  // namespace tovik
