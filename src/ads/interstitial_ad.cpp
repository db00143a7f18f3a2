/*
 * Takes an interstitial from its gate to its end. `Play` returns as soon as the service has
 * accepted or refused; what follows arrives through three notices registered for the owner, and
 * the close or a failure removes all three.
 */
#include "ads/interstitial_ad.h"

#include "ads/analytics/bi_client_log.h"
#include "ads/config/insert_ad_config_model.h"
#include "ads/vexra_controller.h"
#include "framework/constants/notices/ads.h"
#include "framework/framework.h"

namespace tovik {

InterstitialAd::Outcome InterstitialAd::Play(Owner owner) const {
  VexraController& ads = VexraController::Instance();
  // The gate reports its own refusals to analytics, so nothing is recorded here.
  if (!ads.CheckCanShowADForInsert(placement)) return Outcome::NotDue;
  BIClientLog::GOTO_PLAY_INSERT(window);
  if (ads.PlayInterstitial() != VexraErrorType::None) {
    BIClientLog::PLAY_AD_FAIL("mainFailGameWindow");
    return Outcome::Refused;
  }
  // Counted once the service has accepted it, whether or not it later fails.
  InsertAdConfigModel::Instance().AfterPlayProcessData(placement);

  const auto answer = [action = onAnswer] {
    if (action) action();
  };
  // A failure or the close ends the advertisement, so that an owner that outlives it hears no later one.
  const auto end = [owner] {
    for (const std::string_view name : {NOTICE_VEXRA_INTERSTITIAL_SUCCESS.name, NOTICE_VEXRA_INTERSTITIAL_FAIL.name,
                                        NOTICE_VEXRA_INTERSTITIAL_CLOSE.name}) {
      RemoveListener(name, owner);
    }
  };
  // Success leaves the listeners in place because the close is still to come, so `onAnswer` can
  // run twice for one advertisement.
  RegisterListener(NOTICE_VEXRA_INTERSTITIAL_SUCCESS, owner, answer);
  RegisterListener(NOTICE_VEXRA_INTERSTITIAL_FAIL, owner, [answer, end] {
    end();
    answer();
  });
  RegisterListener(NOTICE_VEXRA_INTERSTITIAL_CLOSE, owner,
                   [answer, end, close = onClose, name = closeWindow.empty() ? window : closeWindow] {
                     // The listeners go first. If `onClose` or `onAnswer` starts another
                     // advertisement for the same owner, a later removal would take away the new
                     // listeners too.
                     end();
                     if (close) {
                       close();
                     } else {
                       BIClientLog::PLAY_INSERT_CLOSE(name);
                     }
                     answer();
                   });
  return Outcome::Playing;
}

}  // namespace tovik
