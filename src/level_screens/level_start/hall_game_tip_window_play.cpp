// The level-start window's buttons: the ways into a level, and what each costs.

#include "ads/analytics/bi_client_log.h"
#include "ads/rewarded_ad.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/constants/ad_codes.h"
#include "framework/constants/level_state.h"
#include "framework/framework.h"
#include "level_screens/level_start/hall_game_tip_window.h"
#include "level_screens/level_start/main_start_window_ad_btn.h"
#include "level_screens/level_start/start_booster.h"
#include "player/activity_info/crown_helper.h"
#include "player/activity_info/month_activity_helper.h"
#include "player/document/user_info_model.h"
#include "player/hall_facade/hall_facade.h"
#include "player/lives/heart_helper.h"
#include "player/props/coin_payment.h"
#include "player/props/prop_helper.h"
#include "player/running/game_running_data.h"
#include "rules/constants/item_tables.h"
#include "rules/difficulty/difficulty_score_helper.h"
#include "rules/level/level_loader.h"

namespace tovik {
namespace {

using KvConst::ADBtnPos::MainStartWindow;
using KvConst::ADBtnPos::SideStartWindow_Past;

// The button's label and the payment both read this price, so the amount shown is the amount
// charged.
constexpr int kPastDayPrice = 100;
constexpr int kInventoryEvent = 202491111;
/// Below it a won level gives its life back anyway.
constexpr int kFirstLevelThatCostsALife = 20;

/// An invitation to a team that the player has played past counts as answered.
void DismissTeamInvitations() {
  // Only an invitation that is still open gets a new time and a higher `state`, so starting
  // further levels does not count it again. `Play` saves both records afterwards.
  const Json guide = UserInfoModel::Instance().Server()["teamInviteGuide"];
  if (guide.GetBool("open")) {
    guide.Set("lastTime", GlobalFunc::CurrentTimeMillis()).Set("state", guide.GetInt("state") + 1).Set("open", false);
  }
  UserInfoModel::Instance().Game()["teamInvite"].Set("open", false);
}

}  // namespace

// `daysAgo` decides between the buttons. It is 0 for a main level, for today's side level and
// whenever `isGm` is set, and then the plain play button shows. With today at index 12 and the
// side level at 9 it is 3, so the coin button takes its place, joined by the side video if one is
// offered.
void HallGameTipWindow::ShowButtons() {
  const bool isSideLevel = MonthActivityHelper::IsInSideLevel();
  const bool goesByDay = isSideLevel && !MonthActivityHelper::isGm;
  const int daysAgo = goesByDay ? MonthActivityHelper::GetTodayIndex() - MonthActivityHelper::SideLevelIndex() : 0;
  const bool offersSideAd = daysAgo > 0 && RewardedAd::IsOffered(SideStartWindow_Past);
  // The main video is offered only with a life in hand; without one, the plain button leads on to
  // the window for lives.
  const bool offersMainAd = !isSideLevel && HeartHelper::GetHeart() >= 1 && RewardedAd::IsOffered(MainStartWindow);
  commonBtn->SetActive(daysAgo == 0);
  coinBtn->SetActive(daysAgo > 0);
  coinPrice->SetText(kPastDayPrice);
  adBtn->SetActive(offersSideAd);
  mainAdBtn->SetActive(offersMainAd);
  if (offersSideAd) BIClientLog::REWARD_AD_BUTTON_SHOW(SideBIName());
  if (offersMainAd) BIClientLog::REWARD_AD_BUTTON_SHOW(MainBIName());
  mainAdBtn->SetAdBtnAni(MainStartWindow);
}

// Before boosters unlock, the request carries no selection at all, whatever the toggles say.
SwitchSceneData HallGameTipWindow::GetEventData(LoadingType loading) const {
  SwitchSceneData request(true, loading);
  if (AreBoostersUnlocked()) request.listSelectBooster = RecoverData();
  return request;
}

// The coin payment and the side level's video also end here once they succeed, so no price is
// checked again. The inventory is reported before a life or a booster can be used up below, and
// the save follows the dismissal so that it includes it.
void HallGameTipWindow::Play(LoadingType loading) {
  KvConst::NowTime = std::to_string(GlobalFunc::GetTimeStamp());
  DismissTeamInvitations();
  KvConst::SideSurprisedBoxSwitch = KvConst::MainSurprisedBoxSwitch = 0;
  BIClientLog::BI_COMMON(kInventoryEvent, {PropHelper::GetAllPropCountForBI()});
  UserInfoModel::Instance().Save();

  // Tested before the lives, because a side level takes none: it can be entered with 0 lives left.
  if (MonthActivityHelper::IsInSideLevel()) {
    EnterSideLevel(loading);
  } else if (HeartHelper::GetHeart() < 1) {
    OnLifeNotEnough();
  } else {
    EnterMainLevel(loading);
  }
  Close();
}

void HallGameTipWindow::EnterSideLevel(LoadingType loading) {
  CrownHelper::CrownLevelClear();
  isNoPlay = true;
  Const::DIFFLEVEL = 0;
  HallFacade::EnterGame(GetEventData(loading));
  BIClientLog::MONTH_ACTIVITY_GAME_START_WINDOW("play");
}

void HallGameTipWindow::EnterMainLevel(LoadingType loading) {
  // The result of taking the life is kept with the running game, outside this window, which is
  // about to close.
  GameRunningData::Instance().lifeSpent = HeartHelper::ReduceHeart();
  isNoPlay = true;
  HallFacade::EnterGame(GetEventData(loading));
  DifficultyScoreHelper::OnGameStart();

  if (UserInfoModel::Instance().currentLevel() >= kFirstLevelThatCostsALife && HeartHelper::IsInfiniteStrength()) {
    BIClientLog::LIVE_COIN_DETAIL("pro_hearts", "start_game", 1);
  }
  // Maps each booster's prop id to 1 if selected and 0 if not. It stays empty while boosters are
  // locked, so the report tells "not available" from "not chosen".
  std::map<int, int> carried;
  if (AreBoostersUnlocked()) {
    for (const Ref<StartBooster> booster : boosterNodes) carried[booster->propId] = booster->toggle->IsOn() ? 1 : 0;
  }
  const Level& level = LevelLoader::level;
  BIClientLog::HALL_START_WINDOW_PLAY(carried, PropHelper::GetUserAllProps(true),
                                      GameRunningData::Instance().isGaming ? 1 : 0, CrownHelper::Level(), level.Name(),
                                      level.Version().empty() ? "null" : level.Version());
  // Must stay behind the report above, which still reads the crown level.
  CrownHelper::CrownLevelClear();
}

void HallGameTipWindow::OnLifeNotEnough() {
  // The selection is taken now, as `Play` closes this window next. Both callbacks reopen it with
  // the same boosters selected.
  const Callback<> reopen = Reopener(RecoverData());
  PopupWindow("HallOutOfLivesWindow", CallbackData{reopen, reopen});
}

void HallGameTipWindow::OnClickCoinBtn() {
  CoinPayment{.window = BIName(),
              .price = kPastDayPrice,
              .onPaid = [this](bool) { Play(LoadingType::defaultType); },
              .onReturn = Reopener()}
      .Pay(this);
  BIClientLog::HALL_BTN_CLICK("monthActivityBtn_UseCoin_ClickCoin");
}

// One handler serves both videos. For a side level the reward is the entry itself, so it goes
// straight to `Play`; for a main level it goes to `ShowAdReward`, which hands over props first.
void HallGameTipWindow::OnClickAdsBtn() {
  const bool isSideLevel = MonthActivityHelper::IsInSideLevel();
  const std::string name = isSideLevel ? SideBIName() : BIName();
  RewardedAd{.window = "pupop_start_booster",
             .placement = isSideLevel ? SideStartWindow_Past : MainStartWindow,
             .onReward = [this, isSideLevel] { isSideLevel ? Play(LoadingType::defaultType) : ShowAdReward(); },
             .onFail = Reopener(),
             .log = isSideLevel || isFailWindow ? AdRewardLog::Success : AdRewardLog::Received,
             .logName = name}
      .Play(this);
  BIClientLog::REWARD_AD_BUTTON_CLICK(isSideLevel ? Names().sideClickAd : Names().clickAd, openTime);
}

void HallGameTipWindow::ShowAdReward() {
  // The level is not entered here and no life is taken: the request, with the selected boosters,
  // is stored while the reward window takes over. It has to be built before `Close`, since it
  // reads this window's toggles.
  HallFacade::SaveEnterData(GetEventData(LoadingType::defaultType));
  PopupWindow("ADRewardStartGameWindow", GlobalFunc::GetAdReward(MainStartWindow));
  Close();
}

void HallGameTipWindow::OnClickCloseBtn() {
  // Only closing before a main level lets the hall go on with its next task and is reported;
  // leaving a side level just closes.
  if (!MonthActivityHelper::IsInSideLevel()) {
    HallFacade::DoNextTask(false);
    BIClientLog::CLICK_START_WINDOW_CLOSE_BTN();
  }
  Close();
}

}  // namespace tovik
