/*
 * Holds the rules that the kinds of continue share: price, boosters, counting and the return to
 * play. Price and Boosters limit the number of earlier continues to the same steps, so both stop
 * rising together. Resume schedules the sound and the music and opens the window that brings the
 * moves.
 */
#include "level_screens/extra_moves/continues.h"

#include "ads/analytics/bi_client_log.h"
#include "framework/constants/codes.h"
#include "framework/constants/kv_const.h"
#include "framework/constants/prop_codes.h"
#include "level_screens/extra_moves/game_add_moves_ani_window.h"
#include "player/document/user_info_model.h"

namespace tovik {
namespace {

using namespace KvConst::PROP_ID;

constexpr int kPriceStep = 100;
constexpr float kCheerDelay = 0.5f, kMusicDelay = 2.5f;

int StepOf(int continues) { return std::clamp(continues, 0, Continues::kLastStep); }

}  // namespace

// The first continue, with none before it, costs 100 coins. After four it costs 500, and after
// seven still 500.
int Continues::Price(int continues) { return (StepOf(continues) + 1) * kPriceStep; }

std::vector<int> Continues::Boosters(int continues) {
  constexpr std::array kBoosters = {ROCKET, BOMB, DISCO, BOMB, ROCKET, DISCO};
  constexpr std::array kCountByStep = {0, 1, 2, 3, 6};
  // Each step takes a longer run from the front of one list: step 0 gives nothing, step 2 a rocket
  // and a bomb, and step 4 all six. The counts must not exceed the length of the list.
  return {kBoosters.begin(), kBoosters.begin() + kCountByStep[StepOf(continues)]};
}

void Continues::Count(PaidWith means) {
  using namespace KvConst::OtherCountType;
  using namespace KvConst::BIOperatingRoot;
  const bool byAd = means == PaidWith::Ad;
  const int count = UserInfoModel::Instance().AddOtherCount(byAd ? BugMoveByAd : BugMoveByCoin);
  BIClientLog::SendOperatingLog(fmt::format("{}{}", byAd ? ADD_STEP_ADS : ADD_STEP_COIN, count));
}

Ref<GameAddMovesAniWindow> Continues::Resume(const Args& args) {
  // The timers have no owner, so they are not tied to a window or a scene.
  Timer::RegisterOnComplete(kCheerDelay, kNoOwner,
                            [] { GameSetting::PlayEffect("stg_kel_vorin_end_game_offer_accepted"); });
  if (GameSetting::isEffect) {
    Timer::RegisterOnComplete(kMusicDelay, kNoOwner, [] { GameSetting::replaceClip(KvConst::GAMEPLAY_MUSIC); });
  }
  return PopupWindow<GameAddMovesAniWindow>(args);
}

}  // namespace tovik
