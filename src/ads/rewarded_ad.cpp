/*
 * Starts a rewarded video and later turns the service's notice into one outcome for the offer.
 * `Play` hands a started offer to the single `Viewing`, whose listeners pick `Reward`, `Skip` or
 * `Fail` and apply it once. A refused start never reaches `Viewing`.
 */
#include "ads/rewarded_ad.h"

#include <utility>

#include "ads/analytics/bi_client_log.h"
#include "ads/config/ads_config_model.h"
#include "ads/play_state.h"
#include "ads/vexra_controller.h"
#include "framework/constants/notices/ads.h"
#include "framework/facade/unity_facade.h"
#include "player/words/word.h"

namespace tovik {
namespace {

const std::string& LogName(const RewardedAd& ad) { return ad.logName.empty() ? ad.window : ad.logName; }

void ReportFailure(const RewardedAd& ad, bool toast, std::string_view name) {
  if (toast) ShowToast(Word::GetWord("Tips_ads_failed"));
  BIClientLog::PLAY_AD_FAIL(name, ad.count);
}

// The view is counted before `onReward`, so whatever that action asks about the placement already
// includes it. The records come last, after the action has run.
void Reward(const RewardedAd& ad) {
  if (!ad.placement.empty()) GetModel<AdsConfigModel>().CountWatched(ad.placement);
  if (ad.onReward) ad.onReward();
  if (ad.log != AdRewardLog::None) BIClientLog::PLAY_AD_SUCCESS(LogName(ad), ad.reward, ad.count);
  if (ad.log == AdRewardLog::Received) BIClientLog::PLAY_REWARD_RECEIVED(ad.window, ad.count);
}

void Skip(const RewardedAd& ad) {
  if (ad.onSkip) ad.onSkip();
}

// With `reportsFail` false neither toast nor record is made here, and `onFail` has to do both if
// they are wanted.
void Fail(const RewardedAd& ad) {
  if (ad.reportsFail) ReportFailure(ad, ad.toastsOnFail, ad.failLogName.empty() ? LogName(ad) : ad.failLogName);
  if (ad.onFail) ad.onFail();
}

/// The offer whose video is playing. There is only one, so no window can be paid for another's video.
class Viewing final : public NoticeListener, public Singleton<Viewing> {
 public:
  Viewing() {
    Listen(NOTICE_VEXRA_REWARD_SUCCESS, [this] { End(&Reward); });
    Listen(NOTICE_VEXRA_REWARD_CLOSE, [this] { End(&Skip); });
    Listen(NOTICE_VEXRA_REWARD_FAIL, [this] { End(&Fail); });
  }

  void Begin(Owner owner, const RewardedAd& ad) {
    // The offer is captured by value because callers build it as a temporary that is gone when the
    // notice arrives. Beginning again replaces the offer held before.
    finish = Callback<Outcome>::WhileAlive(owner, [ad](Outcome outcome) { outcome(ad); });
  }

 private:
  using Outcome = void (*)(const RewardedAd&);

  // `finish` is emptied before the call, so a close that follows a success finds no offer left,
  // and an action that starts another video doesn't have its new offer wiped.
  void End(Outcome outcome) { std::exchange(finish, nullptr)(outcome); }

  Callback<Outcome> finish;
};

}  // namespace

bool RewardedAd::Play(Owner owner) const {
  if (VexraController::Instance().PlayReward(window) != VexraErrorType::None) {
    // A refusal ignores `failLogName`: `ADDailyCoinWindow` is recorded as "ad_daily_coin" here,
    // but as "ad_reward_full" if its video starts and then fails.
    ReportFailure(*this, true, LogName(*this));
    return false;
  }
  Viewing::Instance().Begin(owner, *this);
  return true;
}

bool RewardedAd::IsOffered(std::string_view placement) {
  const AdGates& gates = VexraController::Instance();
  // The choice matters because `CheckCanShowAD` refuses outright during a side level.
  return PlayState::IsInSideLevel() ? gates.CheckCanShowADInSideLevel(placement) : gates.CheckCanShowAD(placement);
}

}  // namespace tovik
